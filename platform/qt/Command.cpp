#include "Command.h"

#include "TApplication.h"

#include <QCursor>

#include <malloc.h>

BusyCursor::BusyCursor()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

BusyCursor::~BusyCursor()
{
    QApplication::restoreOverrideCursor();
}

void RunCommand(QObject* Sender, const std::function<void()>& Command)
{
    try {
        const BusyCursor Busy;
        Command();
    } catch (...) {
        TApplication::Instance().HandleException(Sender);
    }
    // A command of a large text frees much more than the program keeps
    // between commands: hand it back to the system.
    malloc_trim(0);
}
