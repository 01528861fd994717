/*
 * Windows entry point: builds the application and main form, runs the message loop and returns its
 * exit code. Any exception thrown in doing so clears Form1, is reported, and ends the program with
 * 1.
 */
#include "ErrorBox.h"
#include "TApplication.h"
#include "PlatformTexts.h"
#include "Unit1.h"

#include "WinApi.h"

#include <commctrl.h>

#include <optional>

int WINAPI wWinMain(HINSTANCE Instance, HINSTANCE, PWSTR, int)
{
    // The version 6 controls the manifest asks for.
    const INITCOMMONCONTROLSEX Controls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&Controls);

    std::optional<TApplication> App;
    try {
        App.emplace(Instance);
        TForm1 MainForm;
        Form1 = &MainForm;
        App->SetMainForm(&MainForm);
        const int ExitCode = App->Run();
        Form1 = nullptr;
        return ExitCode;
    } catch (...) {
        // Start-up failed; the box has no window to belong to.
        Form1 = nullptr;
        // App is still empty when its own construction threw, so only the plain error box can
        // report it.
        if (App)
            App->HandleException(nullptr);
        else
            MessageBoxErrorBox().Show(nullptr, L"Lindavo", WithFullStop(lindavo::PlatformTexts::UnexpectedError));
        return 1;
    }
}
