#pragma once

#include "ClipboardApi.h"

#include "WinApi.h"

#include <memory>
#include <string>
#include <string_view>

// The clipboard object: its text property AsText, read and written as
// Unicode text (CF_UNICODETEXT) only. Each read or write opens the clipboard
// once, without waiting, and closes it again on every path.
class TClipboard {
public:
    // Opens the clipboard through Api, naming Owner as the window that opens it.
    TClipboard(std::unique_ptr<ClipboardApi> Api, HWND Owner);

    // The clipboard's text up to its first NUL; empty when it holds no text.
    // Throws EClipboardException when the clipboard cannot be opened.
    std::wstring AsText() const;
    // Puts Text on the clipboard in place of everything there. Throws
    // EClipboardException when the clipboard cannot be opened, and
    // EOutOfResources when no memory block can be had for the text (the
    // clipboard is then left as it was) or the clipboard does not take it.
    void SetAsText(std::wstring_view Text);

private:
    std::unique_ptr<ClipboardApi> Api;
    HWND Owner;
};

// The application's clipboard object, over the system's clipboard and
// opened with the application's hidden window, created on first use.
TClipboard& Clipboard();

// Puts NewClipboard in place of the application's clipboard object and
// hands back the previous one (empty if none was created yet).
std::unique_ptr<TClipboard> SetClipboard(std::unique_ptr<TClipboard> NewClipboard);
