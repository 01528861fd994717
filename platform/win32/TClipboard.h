#pragma once

#include "ClipboardApi.h"

#include "WinApi.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class ClipboardRead;

// How long the clipboard's owner may go without giving the text it announced
// before the clipboard counts as one that cannot be opened.
inline constexpr std::chrono::milliseconds OwnerAnswerTime{2000};

// The clipboard object: its text property AsText, read and written as
// Unicode text (CF_UNICODETEXT) only. Each read or write opens the clipboard
// once, without waiting, and closes it again on every path.
//
// A read runs on a thread of its own: the system has the clipboard's owner
// render a text it announced while the reader waits, for as long as the owner
// takes. The window waits for an answer at most OwnerAnswerTime.
class TClipboard {
public:
    // Opens the clipboard through Api, naming Owner as the window that opens it.
    TClipboard(std::unique_ptr<ClipboardApi> Api, HWND Owner);

    TClipboard(const TClipboard&) = delete;
    TClipboard& operator=(const TClipboard&) = delete;
    ~TClipboard();

    // The clipboard's text up to its first NUL; empty when it holds no text.
    // Throws EClipboardException when the clipboard cannot be opened, when it
    // announces a text and gives none, and when its owner has not given the
    // text within OwnerAnswerTime or is still silent since an earlier read
    // (whose reader then keeps the clipboard open until the owner answers).
    // In UTF-8, as the window's code sees text on every platform.
    std::string AsText();
    // The same read, telling a clipboard that holds no text (nothing) from an
    // empty text, as a paste into the editing area needs.
    std::optional<std::string> PasteText();
    // Puts Text on the clipboard in place of everything there. Throws
    // EClipboardException when the clipboard cannot be opened (or is still
    // held by a read whose owner has not answered), and EOutOfResources when
    // no memory block can be had for the text (the clipboard is then left as
    // it was) or the clipboard does not take it.
    void SetAsText(std::string_view Text);

private:
    void ThrowWhileAReadIsUnanswered();

    std::shared_ptr<ClipboardApi> Api;
    HWND Owner;
    // The last read left to its owner's silence; null once it has ended.
    std::shared_ptr<ClipboardRead> Unanswered;
};

// The application's clipboard object, over the system's clipboard and
// opened with the application's hidden window, created on first use.
TClipboard& Clipboard();

// Puts NewClipboard in place of the application's clipboard object and
// hands back the previous one (empty if none was created yet).
std::unique_ptr<TClipboard> SetClipboard(std::unique_ptr<TClipboard> NewClipboard);
