#pragma once

#include "WinApi.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

// Lindavo's window driven from another Windows process, as a user's tools
// would: found by its caption, its buttons clicked with BM_CLICK, its memo
// read with WM_GETTEXT, its error boxes read and closed.
class WindowDriver {
public:
    // The window captioned "Lindavo", once it shows (nothing after Timeout);
    // only that of process ProcessId unless it is 0.
    static std::optional<WindowDriver> Find(std::chrono::milliseconds Timeout, DWORD ProcessId = 0);

    HWND Window() const { return Main; }
    DWORD ProcessId() const;

    // The child window of that class and caption (empty caption: any).
    HWND Child(std::wstring_view ClassName, std::wstring_view Caption = {}) const;
    HWND Button(std::wstring_view Caption) const { return Child(L"Button", Caption); }
    HWND Memo() const { return Child(L"Edit"); }
    std::wstring MemoText() const;

    // Clicks the button and returns once its command has run.
    void Click(std::wstring_view Caption) const;

    struct Box {
        std::wstring Title;
        std::wstring Text;
        // From the click to the box showing, to within 10 ms.
        std::chrono::milliseconds Shown;
        // Where the box was on the screen, and the window's frame meanwhile.
        RECT Frame{};
        RECT WindowFrame{};
        // The box's owner window, and whether the main window took input meanwhile.
        HWND Owner = nullptr;
        bool WindowEnabled = true;
    };
    // Clicks the button, waits for the error box it leads to, reads it and
    // closes it with OK; returns once the command has run. Nothing if no box
    // came within Timeout (the command is then still waited for).
    std::optional<Box> ClickExpectingErrorBox(std::wstring_view Caption, std::chrono::milliseconds Timeout) const;
    // The same for Message sent to Target, one of the window's controls.
    std::optional<Box> SendExpectingErrorBox(HWND Target, UINT Message, WPARAM WParam,
                                             std::chrono::milliseconds Timeout) const;

    // The control that has the keyboard focus in the window's thread, or null.
    HWND Focus() const;
    // Presses and releases the left mouse button on Control (BM_CLICK does
    // the same on a button); returns once both are handled.
    void ClickWithMouse(HWND Control) const;
    // The character Code, as the keyboard gives it to the control that has
    // the focus (Ctrl+Z is 0x1A); returns once handled.
    void TypeControlCharacter(wchar_t Code) const;

    // Closes the window as its close box does.
    void Close() const;

private:
    explicit WindowDriver(HWND Main)
        : Main(Main)
    {
    }
    HWND Main;
};

// The Windows clipboard, from this process.
// Puts Text and one NUL as the only item, CF_UNICODETEXT.
void PutClipboardText(std::wstring_view Text);
// The CF_UNICODETEXT item up to its first NUL; nothing when there is none.
std::optional<std::wstring> ClipboardText();

// Holds the clipboard open for as long as it lives, as a busy program would.
class ClipboardHeldOpen {
public:
    ClipboardHeldOpen();
    ~ClipboardHeldOpen();
    ClipboardHeldOpen(const ClipboardHeldOpen&) = delete;
    ClipboardHeldOpen& operator=(const ClipboardHeldOpen&) = delete;
};

// A program that takes the clipboard with its text announced and not stored
// (delayed rendering), as its owner, from a thread of its own. Asked for the
// text, it hangs (answers no message) for Delay or until EndRendering, then
// stores Text, or nothing. Gone, with its window, once it has rendered.
class DelayedTextOwner {
public:
    DelayedTextOwner(std::chrono::milliseconds Delay, std::optional<std::wstring> Text);
    ~DelayedTextOwner();
    DelayedTextOwner(const DelayedTextOwner&) = delete;
    DelayedTextOwner& operator=(const DelayedTextOwner&) = delete;

    // Whether it has been asked for the text and is still rendering it.
    bool Rendering() const;
    // Ends the rendering now, Text stored as at the end of Delay, and waits
    // until the owner is gone.
    void EndRendering();

    struct State;

private:
    std::shared_ptr<State> Shared;
    std::jthread Thread;
};
