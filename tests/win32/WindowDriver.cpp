/*
 * Drives another process's top-level window through Win32 messages, and works the clipboard from
 * outside it. Find polls for a visible top-level window by caption, and the driver it returns
 * holds only that handle; each call that needs a control locates it again through Child. Clicks
 * and keys go through SendMessageTimeoutW with a 30 s limit. SendExpectingErrorBox instead sends
 * on a thread of its own, so the caller can poll for a dialog of the same process, read it and
 * dismiss it. The clipboard helpers open the clipboard for each call and retry while another
 * program holds it. DelayedTextOwner runs a message-only window on its own thread, which owns the
 * clipboard with delayed rendering and shares a State with the caller.
 */
#include "WindowDriver.h"

#include "FormTesting.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <stdexcept>
#include <thread>

namespace {

using namespace std::chrono_literals;

// The system's message box: a dialog whose text is the static control 0xFFFF.
constexpr int MessageBoxTextId = 0xFFFF;

// Returns the first visible window of class #32770, the system dialog class, that belongs to
// ProcessId, or null. EnumWindows runs the callback synchronously, so the address of the local
// Search stays valid for as long as it is used.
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
                // Returning FALSE stops the enumeration, so the first match in enumeration order
                // wins.
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&S));
    return S.Found;
}

} // namespace

// The do-while makes at least one pass even with a zero Timeout; it then polls every 50 ms, so a
// 20 s Timeout allows about 400 passes. FindWindowExW with a null parent and the previous match as
// the start walks every top-level window with exactly that caption, so several such windows are
// each checked in turn.
std::optional<WindowDriver> WindowDriver::Find(std::chrono::milliseconds Timeout, DWORD ProcessId)
{
    const auto Deadline = std::chrono::steady_clock::now() + Timeout;
    do {
        for (HWND Found = nullptr; (Found = FindWindowExW(nullptr, Found, nullptr, L"Lindavo"));) {
            DWORD Owner = 0;
            GetWindowThreadProcessId(Found, &Owner);
            // A ProcessId of 0 accepts a window from any process.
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

// EnumChildWindows visits all descendants, not only direct children. std::equal with two ranges
// also requires equal lengths, so "button" matches "Button" but "Buttons" does not. The caption is
// compared exactly. When nothing matches, this throws instead of returning null.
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
    // BM_CLICK is sent synchronously, so this returns only after the button's handler has run. A
    // zero result means the 30000 ms limit passed or the send failed.
    if (!SendMessageTimeoutW(Button(Caption), BM_CLICK, 0, 0, SMTO_NORMAL, 30000, &Result))
        throw std::runtime_error("the click did not return within 30 s (an error box?)");
}

std::optional<WindowDriver::Box> WindowDriver::ClickExpectingErrorBox(std::wstring_view Caption,
                                                                      std::chrono::milliseconds Timeout) const
{
    // The button is resolved on the calling thread before any sending starts, so a missing button
    // throws from here.
    return SendExpectingErrorBox(Button(Caption), BM_CLICK, 0, Timeout);
}

std::optional<WindowDriver::Box> WindowDriver::SendExpectingErrorBox(HWND Target, UINT Message, WPARAM WParam,
                                                                     std::chrono::milliseconds Timeout) const
{
    // The message returns only once the box is closed: it is sent beside us.
    const auto Start = std::chrono::steady_clock::now();
    // The lambda copies Target, Message and WParam; LParam is always 0. When the function returns,
    // the jthread's destructor joins it. So the function returns only after SendMessageW comes
    // back, whether or not a box appeared.
    std::jthread Sending([=] { SendMessageW(Target, Message, WParam, 0); });
    const auto Deadline = Start + Timeout;
    HWND Found = nullptr;
    // Polls every 10 ms. With a 2 s Timeout and no box, the result is nullopt after about 2 s,
    // plus however long the command still takes.
    while (!(Found = ErrorBoxOf(ProcessId())) && std::chrono::steady_clock::now() < Deadline)
        std::this_thread::sleep_for(10ms);
    if (!Found)
        return std::nullopt;
    // Measured from Start, which is taken before the thread is created, so the value includes the
    // thread's start-up and is only as fine as the 10 ms poll.
    const auto Shown = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - Start);
    // Everything is read while the box is still up, because once IDOK closes it the handles are no
    // longer valid.
    Box Seen{WindowText(Found), WindowText(GetDlgItem(Found, MessageBoxTextId)), Shown};
    GetWindowRect(Found, &Seen.Frame);
    GetWindowRect(Main, &Seen.WindowFrame);
    Seen.Owner = GetWindow(Found, GW_OWNER);
    Seen.WindowEnabled = IsWindowEnabled(Main) != FALSE;
    // Posted, not sent, so this thread does not wait on the box. The box ends its modal loop,
    // SendMessageW returns on the other thread, and the join happens at scope exit.
    PostMessageW(Found, WM_COMMAND, IDOK, 0);
    return Seen;
}

HWND WindowDriver::Focus() const
{
    GUITHREADINFO Info{};
    Info.cbSize = sizeof Info;
    // Asks the thread that owns Main. GetFocus would only report focus for the calling thread's
    // own input queue. Returns null when the call fails or nothing has the focus.
    if (!GetGUIThreadInfo(GetWindowThreadProcessId(Main, nullptr), &Info))
        return nullptr;
    return Info.hwndFocus;
}

void WindowDriver::ClickWithMouse(HWND Control) const
{
    // The down message is sent before the up. An lParam of 0 places both at client point (0,0).
    // Each send has its own 30 s limit, so a box opened by the down message stops the up from ever
    // being sent.
    for (const UINT Message : {WM_LBUTTONDOWN, WM_LBUTTONUP}) {
        DWORD_PTR Result = 0;
        if (!SendMessageTimeoutW(Control, Message, Message == WM_LBUTTONDOWN ? MK_LBUTTON : 0, 0, SMTO_NORMAL, 30000,
                                 &Result))
            throw std::runtime_error("the click did not return within 30 s (an error box?)");
    }
}

void WindowDriver::TypeControlCharacter(wchar_t Code) const
{
    const HWND Target = Focus();
    if (!Target)
        throw std::runtime_error("no control has the focus");
    DWORD_PTR Result = 0;
    // In WM_CHAR's lParam, the value 1 is a repeat count of one with all other bits clear.
    if (!SendMessageTimeoutW(Target, WM_CHAR, Code, 1, SMTO_NORMAL, 30000, &Result))
        throw std::runtime_error("the key was not handled within 30 s (an error box?)");
}

void WindowDriver::Close() const
{
    // Posted, so this returns at once without waiting for the window to go away.
    PostMessageW(Main, WM_CLOSE, 0, 0);
}

namespace {

// The clipboard open for this process, retried briefly: the program under
// test or the X11 bridge may hold it for a moment.
class OpenedHere {
public:
    OpenedHere()
    {
        // There are 101 attempts (Attempt 0 to 100) with 100 sleeps of 20 ms, so about 2 s before
        // it throws. The clipboard is opened with no owner window.
        for (int Attempt = 0; !OpenClipboard(nullptr); ++Attempt) {
            if (Attempt == 100)
                throw std::runtime_error("cannot open the clipboard");
            std::this_thread::sleep_for(20ms);
        }
    }
    // Copying is deleted, so the clipboard is closed exactly once, even when a later step throws.
    ~OpenedHere() { CloseClipboard(); }
    OpenedHere(const OpenedHere&) = delete;
    OpenedHere& operator=(const OpenedHere&) = delete;
};

} // namespace

void PutClipboardText(std::wstring_view Text)
{
    const OpenedHere Opened;
    // EmptyClipboard removes every format, so the text becomes the only item.
    EmptyClipboard();
    // Room for the text plus its NUL. For example, "ab" takes (2 + 1) × 2 = 6 bytes.
    const HGLOBAL Block = GlobalAlloc(GMEM_MOVEABLE, (Text.size() + 1) * sizeof(wchar_t));
    auto* Chars = static_cast<wchar_t*>(GlobalLock(Block));
    std::copy(Text.begin(), Text.end(), Chars);
    Chars[Text.size()] = L'\0';
    GlobalUnlock(Block);
    // Once SetClipboardData succeeds, the system owns Block, so only the refused path frees it.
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
    // GlobalSize can be larger than what was stored. std::find stops at the first NUL or at the
    // end of the block, so a block holding "ab\0cd" gives "ab", and text with no NUL is still
    // bounded.
    const std::size_t Units = GlobalSize(Data) / sizeof(wchar_t);
    std::wstring Text(Chars, std::find(Chars, Chars + Units, L'\0'));
    GlobalUnlock(Data);
    return Text;
}

ClipboardHeldOpen::ClipboardHeldOpen()
{
    // Makes a single attempt, unlike OpenedHere, so a clipboard held elsewhere throws at once.
    if (!OpenClipboard(nullptr))
        throw std::runtime_error("cannot open the clipboard");
}

ClipboardHeldOpen::~ClipboardHeldOpen()
{
    CloseClipboard();
}

// Shared between the owner's thread, which reaches it through GWLP_USERDATA, and the caller.
// Rendering is atomic because the caller polls it while the owner's thread sets it.
struct DelayedTextOwner::State {
    std::chrono::milliseconds Delay;
    std::optional<std::wstring> Text;
    std::atomic<bool> Rendering = false;
    // Set to end the rendering early.
    HANDLE End = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    HWND Window = nullptr;

    ~State() { CloseHandle(End); }
};

namespace {

LRESULT CALLBACK DelayedOwnerProcedure(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam)
{
    // Stores the State passed as CreateWindowExW's last argument. Messages that arrive before
    // WM_NCCREATE find S null, but they reach only the default branch, which never dereferences
    // it.
    if (Message == WM_NCCREATE)
        SetWindowLongPtrW(Window, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW*>(LParam)->lpCreateParams));
    auto* S = reinterpret_cast<DelayedTextOwner::State*>(GetWindowLongPtrW(Window, GWLP_USERDATA));
    switch (Message) {
    case WM_RENDERFORMAT:
        // Set before the wait, so Rendering() reports true for as long as the owner hangs.
        S->Rendering = true;
        // No message is answered meanwhile: the owner hangs.
        WaitForSingleObject(S->End, static_cast<DWORD>(S->Delay.count()));
        // Only CF_UNICODETEXT is rendered. A Text of nullopt renders nothing, so the reader gets
        // no data.
        if (S->Text && WParam == CF_UNICODETEXT) {
            const HGLOBAL Block = GlobalAlloc(GMEM_MOVEABLE, (S->Text->size() + 1) * sizeof(wchar_t));
            auto* Chars = static_cast<wchar_t*>(GlobalLock(Block));
            std::copy(S->Text->begin(), S->Text->end(), Chars);
            Chars[S->Text->size()] = L'\0';
            GlobalUnlock(Block);
            // Refused once the reader has given up and closed the clipboard.
            if (!SetClipboardData(CF_UNICODETEXT, Block))
                GlobalFree(Block);
        }
        S->Rendering = false;
        // Rendered once, then gone, as a program that quits.
        PostMessageW(Window, WM_CLOSE, 0, 0);
        return 0;
    case WM_RENDERALLFORMATS:
        // Stores nothing, so if the window is destroyed before any request, the announced text is
        // lost.
        return 0;
    case WM_DESTROY:
        // Ends the GetMessageW loop, which lets the thread finish and the join in EndRendering
        // return.
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcW(Window, Message, WParam, LParam);
    }
}

} // namespace

// All window work happens on the new thread, because a window receives messages only on the thread
// that created it. Taken.get() blocks until the clipboard is taken, and rethrows here any
// exception from the setup. The lambda holds its own copy of Shared, so State lives until both
// sides have let go of it.
DelayedTextOwner::DelayedTextOwner(std::chrono::milliseconds Delay, std::optional<std::wstring> Text)
    : Shared(std::make_shared<State>())
{
    Shared->Delay = Delay;
    Shared->Text = std::move(Text);
    std::promise<void> Ready;
    std::future<void> Taken = Ready.get_future();
    Thread = std::jthread([S = Shared, Ready = std::move(Ready)]() mutable {
        try {
            WNDCLASSW Class{};
            Class.lpfnWndProc = DelayedOwnerProcedure;
            Class.hInstance = GetModuleHandleW(nullptr);
            Class.lpszClassName = L"LindavoTestDelayedOwner";
            // Registration fails if an earlier owner already registered this class; the result is
            // ignored, and CreateWindowExW uses the class that is already there.
            RegisterClassW(&Class);
            // HWND_MESSAGE makes a message-only window, which gets messages but is never shown.
            // S.get() arrives as lpCreateParams in WM_NCCREATE.
            S->Window = CreateWindowExW(0, Class.lpszClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                        Class.hInstance, S.get());
            if (!S->Window)
                throw std::runtime_error("cannot create the owner's window");
            {
                // Retried briefly, as the program under test or the X11 bridge may hold it.
                int Attempt = 0;
                // There are 100 attempts with 99 sleeps of 20 ms. Opening with S->Window makes
                // this window the clipboard's owner once EmptyClipboard runs.
                while (!OpenClipboard(S->Window)) {
                    if (++Attempt == 100)
                        throw std::runtime_error("cannot open the clipboard");
                    std::this_thread::sleep_for(20ms);
                }
                EmptyClipboard();
                // A null handle announces CF_UNICODETEXT without storing it, so a read sends
                // WM_RENDERFORMAT to this window.
                SetClipboardData(CF_UNICODETEXT, nullptr);
                CloseClipboard();
            }
            // Fulfilled only after CloseClipboard, so when the constructor returns, a reader can
            // already open the clipboard.
            Ready.set_value();
        } catch (...) {
            Ready.set_exception(std::current_exception());
            return;
        }
        MSG Message;
        // GetMessageW returns 0 on WM_QUIT and -1 on error, and this test stops on both.
        while (GetMessageW(&Message, nullptr, 0, 0) > 0)
            DispatchMessageW(&Message);
    });
    Taken.get();
}

DelayedTextOwner::~DelayedTextOwner()
{
    // Joins the owner's thread before this side's copy of Shared is released.
    EndRendering();
}

bool DelayedTextOwner::Rendering() const
{
    return Shared->Rendering;
}

void DelayedTextOwner::EndRendering()
{
    // Cuts short a WaitForSingleObject in progress, so the text is stored at once.
    SetEvent(Shared->End);
    // Never asked: it goes as it would after rendering.
    PostMessageW(Shared->Window, WM_CLOSE, 0, 0);
    // The joinable check keeps a second call from joining again.
    if (Thread.joinable())
        Thread.join();
}
