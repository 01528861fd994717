#include "WindowDriver.h"

#include "FormTesting.h"

#include <algorithm>
#include <stdexcept>
#include <thread>

namespace {

using namespace std::chrono_literals;

// The system's message box: a dialog whose text is the static control 0xFFFF.
constexpr int MessageBoxTextId = 0xFFFF;

HWND ErrorBoxOf(DWORD ProcessId)
{
    struct Search {
        DWORD ProcessId;
        HWND Found;
    } S{ProcessId, nullptr};
    EnumWindows(
        [](HWND Window, LPARAM Data) -> BOOL {
            auto& S = *reinterpret_cast<Search*>(Data);
            DWORD Owner = 0;
            GetWindowThreadProcessId(Window, &Owner);
            if (Owner == S.ProcessId && IsWindowVisible(Window) && ClassName(Window) == L"#32770") {
                S.Found = Window;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&S));
    return S.Found;
}

} // namespace

std::optional<WindowDriver> WindowDriver::Find(std::chrono::milliseconds Timeout, DWORD ProcessId)
{
    const auto Deadline = std::chrono::steady_clock::now() + Timeout;
    do {
        for (HWND Found = nullptr; (Found = FindWindowExW(nullptr, Found, nullptr, L"Lindavo"));) {
            DWORD Owner = 0;
            GetWindowThreadProcessId(Found, &Owner);
            if (IsWindowVisible(Found) && (ProcessId == 0 || Owner == ProcessId))
                return WindowDriver(Found);
        }
        std::this_thread::sleep_for(50ms);
    } while (std::chrono::steady_clock::now() < Deadline);
    return std::nullopt;
}

DWORD WindowDriver::ProcessId() const
{
    DWORD Id = 0;
    GetWindowThreadProcessId(Main, &Id);
    return Id;
}

HWND WindowDriver::Child(std::wstring_view WantedClass, std::wstring_view Caption) const
{
    struct Search {
        std::wstring_view Class;
        std::wstring_view Caption;
        HWND Found;
    } S{WantedClass, Caption, nullptr};
    EnumChildWindows(
        Main,
        [](HWND Window, LPARAM Data) -> BOOL {
            auto& S = *reinterpret_cast<Search*>(Data);
            const std::wstring Class = ClassName(Window);
            const bool SameClass = std::equal(Class.begin(), Class.end(), S.Class.begin(), S.Class.end(),
                                              [](wchar_t A, wchar_t B) { return towlower(A) == towlower(B); });
            if (SameClass && (S.Caption.empty() || WindowText(Window) == S.Caption)) {
                S.Found = Window;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&S));
    if (!S.Found)
        throw std::runtime_error("no such control in the window");
    return S.Found;
}

std::wstring WindowDriver::MemoText() const
{
    return WindowText(Memo());
}

void WindowDriver::Click(std::wstring_view Caption) const
{
    // A command that shows an error box would not return until the box is closed.
    DWORD_PTR Result = 0;
    if (!SendMessageTimeoutW(Button(Caption), BM_CLICK, 0, 0, SMTO_NORMAL, 30000, &Result))
        throw std::runtime_error("the click did not return within 30 s (an error box?)");
}

std::optional<WindowDriver::Box> WindowDriver::ClickExpectingErrorBox(std::wstring_view Caption,
                                                                     std::chrono::milliseconds Timeout) const
{
    // The click returns only once the box is closed: it runs beside us.
    const HWND Target = Button(Caption);
    std::jthread Clicking([Target] { SendMessageW(Target, BM_CLICK, 0, 0); });
    const auto Deadline = std::chrono::steady_clock::now() + Timeout;
    HWND Found = nullptr;
    while (!(Found = ErrorBoxOf(ProcessId())) && std::chrono::steady_clock::now() < Deadline)
        std::this_thread::sleep_for(50ms);
    if (!Found)
        return std::nullopt;
    Box Seen{WindowText(Found), WindowText(GetDlgItem(Found, MessageBoxTextId))};
    PostMessageW(Found, WM_COMMAND, IDOK, 0);
    return Seen;
}

void WindowDriver::Close() const
{
    PostMessageW(Main, WM_CLOSE, 0, 0);
}

namespace {

// The clipboard open for this process, retried briefly: the program under
// test or the X11 bridge may hold it for a moment.
class OpenedHere {
public:
    OpenedHere()
    {
        for (int Attempt = 0; !OpenClipboard(nullptr); ++Attempt) {
            if (Attempt == 100)
                throw std::runtime_error("cannot open the clipboard");
            std::this_thread::sleep_for(20ms);
        }
    }
    ~OpenedHere() { CloseClipboard(); }
    OpenedHere(const OpenedHere&) = delete;
    OpenedHere& operator=(const OpenedHere&) = delete;
};

} // namespace

void PutClipboardText(std::wstring_view Text)
{
    const OpenedHere Opened;
    EmptyClipboard();
    const HGLOBAL Block = GlobalAlloc(GMEM_MOVEABLE, (Text.size() + 1) * sizeof(wchar_t));
    auto* Chars = static_cast<wchar_t*>(GlobalLock(Block));
    std::copy(Text.begin(), Text.end(), Chars);
    Chars[Text.size()] = L'\0';
    GlobalUnlock(Block);
    if (!SetClipboardData(CF_UNICODETEXT, Block)) {
        GlobalFree(Block);
        throw std::runtime_error("clipboard refused the text");
    }
}

std::optional<std::wstring> ClipboardText()
{
    const OpenedHere Opened;
    const HANDLE Data = GetClipboardData(CF_UNICODETEXT);
    if (!Data)
        return std::nullopt;
    const auto* Chars = static_cast<const wchar_t*>(GlobalLock(Data));
    const std::size_t Units = GlobalSize(Data) / sizeof(wchar_t);
    std::wstring Text(Chars, std::find(Chars, Chars + Units, L'\0'));
    GlobalUnlock(Data);
    return Text;
}

ClipboardHeldOpen::ClipboardHeldOpen()
{
    if (!OpenClipboard(nullptr))
        throw std::runtime_error("cannot open the clipboard");
}

ClipboardHeldOpen::~ClipboardHeldOpen()
{
    CloseClipboard();
}
