#pragma once

#include "TControl.h"
#include "TMemoStrings.h"
#include "TStrings.h"

#include <commctrl.h>

#include <optional>
#include <string>
#include <string_view>

// The multi-line editing area: the system's edit control with both scroll
// bars (so it never wraps), no limit on its length, its text kept exactly as
// given (no line break converted). Enter inserts CR LF; Tab moves the focus.
class TMemo final : public TControl {
public:
    TMemo(const TComponentLayout& Layout, HWND Parent);
    ~TMemo() override;

    // The whole text, every line break as held.
    std::wstring Text() const;
    // The same in UTF-8, as the window's code sees text on every platform:
    // a copy made on first use, valid until the control gets a message.
    std::string_view Utf8Text() const;
    // Whether the whole text is Utf8.
    bool HoldsText(std::string_view Utf8) const;
    // Makes NewUtf8 the whole text as one undo step (Ctrl+Z brings back the
    // text from before) and one redraw. Throws EOutOfResources when the
    // control does not take it.
    void ReplaceText(std::string_view NewUtf8);
    // The same for the text Write writes, Bytes in all; Write reads the text
    // being replaced in the copy Utf8Text gave.
    void ReplaceText(std::size_t Bytes, const TextWriter& Write);
    // The same for a text in UTF-16.
    void ReplaceAll(const std::wstring& NewText);

    TMemoStrings& Lines() { return LineView; }

private:
    // The editing area's own paste (Ctrl+V, Shift+Insert, the context menu):
    // the clipboard's text in place of the selection, as one undo step.
    void Paste();

    static LRESULT CALLBACK Subclass(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam, UINT_PTR Id,
                                     DWORD_PTR Memo);

    TMemoStrings LineView{*this};
    mutable std::optional<std::string> Utf8Copy;
};
