#pragma once

#include "SystemClipboard.h"

#include <QClipboard>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

// The clipboard object: its text property AsText, read and written as
// Unicode text only, in UTF-8 as the window's code sees text on every
// platform (and as the editor holds it, so that a large text is never held
// in UTF-16 on its way there).
class TClipboard {
public:
    explicit TClipboard(std::unique_ptr<SystemClipboard> System);

    // The clipboard's text up to its first NUL; empty when it holds no text.
    std::string AsText();
    // The text for the editing area's own paste: of the clipboard or of the
    // mouse selection, up to its first NUL; nothing when it holds no text.
    // Fails as AsText does.
    std::optional<std::string> PasteText(QClipboard::Mode Mode) const;
    // Puts Text on the clipboard in place of everything there. Throws
    // EOutOfResources when the clipboard does not take it.
    void SetAsText(std::string_view Text);

private:
    std::unique_ptr<SystemClipboard> System;
};

// The application's clipboard object, over the desktop's clipboard,
// created on first use.
TClipboard& Clipboard();

// Puts NewClipboard in place of the application's clipboard object and
// hands back the previous one (empty if none was created yet).
std::unique_ptr<TClipboard> SetClipboard(std::unique_ptr<TClipboard> NewClipboard);
