/*
 * Starts the Qt interface, refusing to start without a reachable display (message on stderr, exit
 * code 1), then sets version, icon, desktop name and toolkit translations, shows the main form
 * centred and runs the event loop until it returns.
 */
#include "DisplayCheck.h"
#include "LindavoVersion.h"
#include "MainIcon.h"
#include "PlatformTexts.h"
#include "ScreenPlacement.h"
#include "TApplication.h"
#include "Translations.h"
#include "Unit1.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (!DisplayReachable()) {
        std::fprintf(stderr, "%s\n", lindavo::PlatformTexts::NoDisplayAtStart.toUtf8().constData());
        return 1;
    }
    TApplication Application(argc, argv);
    Application.setApplicationVersion(QStringLiteral(LINDAVO_VERSION));
    Application.setWindowIcon(MainIcon());
    // Lets desktops match the window with its menu entry and icon.
    Application.setDesktopFileName(QStringLiteral("fr.lindavo.Lindavo"));
    InstallToolkitTranslations(Application);

    TForm1 MainForm;
    Form1 = &MainForm;
    ShowCentredOnScreen(MainForm);
    const int ExitCode = Application.exec();
    // Cleared before MainForm is destroyed, so the global never points at a dead form.
    Form1 = nullptr;
    return ExitCode;
}
