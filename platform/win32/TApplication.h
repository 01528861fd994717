#pragma once

#include "ErrorBox.h"

#include "WinApi.h"

#include <memory>
#include <string>

class TForm;
class TObject;

// The application object: its own hidden window (which the clipboard is
// opened with), the main window, the message loop and the error box for
// failures that leave a click handler.
class TApplication {
public:
    explicit TApplication(HINSTANCE Instance);
    ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    HINSTANCE Instance() const { return Module; }
    // The application's hidden window.
    HWND Handle() const { return Window; }

    // Form becomes the main window: it is the program's taskbar entry, owns
    // the error box, and closing it ends the message loop. Null: none.
    void SetMainForm(TForm* Form);
    TForm* MainForm() const { return Main; }

    // Shows the main window and dispatches messages (Tab moving the focus
    // between its controls) until it has closed; gives the exit code.
    int Run();

    // The executable's name by the title rule.
    std::wstring Title() const;

    // Shows the failure being handled (call it inside a catch block) in the
    // error box; Sender is what the failure came from.
    void HandleException(TObject* Sender);
    // Shows Message in the error box, full stop added.
    void ShowException(const std::wstring& Message);

    // Puts Box in place of the error box and hands back the previous one.
    std::unique_ptr<ErrorBox> SetErrorBox(std::unique_ptr<ErrorBox> Box);

private:
    HINSTANCE Module;
    HWND Window = nullptr;
    TForm* Main = nullptr;
    std::unique_ptr<ErrorBox> Box;
};

// The running application object.
extern TApplication* Application;
