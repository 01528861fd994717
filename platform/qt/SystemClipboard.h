#pragma once

#include <QClipboard>

#include <optional>
#include <string>
#include <string_view>

// The desktop's clipboard as the clipboard object uses it: one read or one
// write of Unicode text per call. Tests put a fake behind it.
class SystemClipboard {
public:
    virtual ~SystemClipboard() = default;

    // The text of the clipboard (or, with QClipboard::Selection, of the
    // mouse selection) in UTF-8, the editor's own encoding, or nothing when
    // it holds no text. Throws EClipboardException when it cannot be opened.
    virtual std::optional<std::string> ReadText(QClipboard::Mode Mode) = 0;

    // Replaces everything on the clipboard with the text Utf8. False when
    // the clipboard did not take it. Throws EClipboardException when the
    // clipboard cannot be opened.
    virtual bool StoreText(std::string_view Utf8) = 0;

protected:
    SystemClipboard() = default;
    SystemClipboard(const SystemClipboard&) = default;
    SystemClipboard& operator=(const SystemClipboard&) = default;
};
