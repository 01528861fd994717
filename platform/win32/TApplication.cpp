/*
 * Sets up the application object. It registers a window class, creates the hidden window the
 * clipboard is opened with, and publishes itself in Application. It runs the message loop for the
 * main form. Any exception that reaches HandleException becomes a message in the replaceable error
 * box, titled from the executable's path, which is read again each time.
 */
#include "TApplication.h"

#include "Exceptions.h"
#include "TForm.h"
#include "PlatformTexts.h"
#include "WideText.h"

#include <new>
#include <utility>

TApplication* Application = nullptr;

namespace {

constexpr wchar_t WindowClass[] = L"TApplication";

std::wstring ExecutablePath()
{
    // A result as long as the buffer means the name was cut. The buffer then doubles and the call
    // is made again.
    std::wstring Path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD Length = GetModuleFileNameW(nullptr, Path.data(), static_cast<DWORD>(Path.size()));
        if (Length == 0)
            throw EOSError(GetLastError());
        if (Length < Path.size()) {
            Path.resize(Length);
            return Path;
        }
        Path.resize(Path.size() * 2);
    }
}

} // namespace

TApplication::TApplication(HINSTANCE Instance)
    : Module(Instance)
    , Box(std::make_unique<MessageBoxErrorBox>())
{
    WNDCLASSEXW Class{};
    Class.cbSize = sizeof Class;
    Class.lpfnWndProc = DefWindowProcW;
    Class.hInstance = Module;
    Class.lpszClassName = WindowClass;
    if (!RegisterClassExW(&Class))
        throw EOSError(GetLastError());
    // A hidden top-level window: never shown, so it has no taskbar entry.
    Window = CreateWindowExW(0, WindowClass, L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, Module, nullptr);
    if (!Window)
        throw EOSError(GetLastError());
    // Published only once the window exists, so a failed construction leaves Application as it
    // was.
    Application = this;
}

TApplication::~TApplication()
{
    // Cleared first, so nothing reaches this object through the global while its window and class
    // are going away.
    Application = nullptr;
    DestroyWindow(Window);
    UnregisterClassW(WindowClass, Module);
}

void TApplication::SetMainForm(TForm* Form)
{
    Main = Form;
}

int TApplication::Run()
{
    if (Main)
        Main->Show();
    MSG Message;
    for (;;) {
        const BOOL Got = GetMessageW(&Message, nullptr, 0, 0);
        // GetMessageW gives 0 for WM_QUIT, whose wParam holds the code passed to PostQuitMessage.
        if (Got == 0)
            return static_cast<int>(Message.wParam);
        if (Got == -1)
            throw EOSError(GetLastError());
        // The dialog manager moves the focus with Tab and the arrow keys within the main window. A
        // message it has handled must not be dispatched a second time.
        if (Main && Main->Handle() && IsDialogMessageW(Main->Handle(), &Message))
            continue;
        TranslateMessage(&Message);
        DispatchMessageW(&Message);
    }
}

std::wstring TApplication::Title() const
{
    return TitleFromExecutable(ExecutablePath());
}

void TApplication::HandleException(TObject*)
{
    std::wstring Message;
    try {
        // Rethrows the exception being handled to sort it by type. Exception and bad_alloc are
        // caught before std::exception, from which both derive.
        throw;
    } catch (const Exception& E) {
        Message = E.Message();
    } catch (const std::bad_alloc&) {
        Message = lindavo::PlatformTexts::OutOfMemory;
    } catch (const std::exception& E) {
        // what() is read as UTF-8, as the platform's own exceptions produce it.
        Message = FromUtf8(E.what());
    } catch (...) {
        Message = lindavo::PlatformTexts::UnexpectedError;
    }
    ShowException(Message);
}

void TApplication::ShowException(const std::wstring& Message)
{
    const HWND Owner = Main ? Main->Handle() : nullptr;
    Box->Show(Owner, Title(), WithFullStop(Message));
}

std::unique_ptr<ErrorBox> TApplication::SetErrorBox(std::unique_ptr<ErrorBox> NewBox)
{
    return std::exchange(Box, std::move(NewBox));
}
