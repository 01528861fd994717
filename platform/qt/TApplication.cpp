/*
 * Wraps QApplication with the window title and the handler that turns a failure escaping a command
 * into the error box.
 */
#include "TApplication.h"

#include "ErrorBox.h"
#include "Exceptions.h"
#include "PlatformTexts.h"

#include <new>

TApplication::TApplication(int& Argc, char** Argv)
    : QApplication(Argc, Argv)
{
}

TApplication& TApplication::Instance()
{
    auto* Application = qobject_cast<TApplication*>(QCoreApplication::instance());
    Q_ASSERT_X(Application, "TApplication::Instance", "no application object");
    return *Application;
}

QString TApplication::Title() const
{
    return TitleFromExecutable(applicationFilePath());
}

void TApplication::HandleException(QObject*)
{
    QString Message;
    try {
        // Rethrows the exception being handled to sort it by type; outside a catch block this
        // would end the program.
        throw;
    } catch (const Exception& E) {
        Message = E.Message();
    } catch (const std::bad_alloc&) {
        Message = lindavo::PlatformTexts::OutOfMemory.toString();
    } catch (const std::exception& E) {
        // Other standard exceptions show their what() text, read as UTF-8.
        Message = QString::fromUtf8(E.what());
    } catch (...) {
        Message = lindavo::PlatformTexts::UnexpectedError.toString();
    }
    ShowErrorBox(Title(), Message);
}
