#pragma once

#include "SystemClipboard.h"

// The desktop's clipboard, shared with every other program. On X11 the
// clipboard is never locked, but its owner can fail to hand over its text:
// stay silent, quit halfway, refuse, or send something else. Each of these
// counts as a clipboard that cannot be opened, not as one without text.
class DesktopClipboard final : public SystemClipboard {
public:
    std::optional<QString> ReadText(QClipboard::Mode Mode) override;
    bool StoreText(const QString& Text) override;
};
