#pragma once

#include "SystemClipboard.h"

// The desktop's clipboard through Qt, shared with every other program.
// On X11 the clipboard is never locked, but its owner can fail to answer
// (Qt gives up after a few seconds): that counts as a clipboard that
// cannot be opened, not as one without text.
class DesktopClipboard final : public SystemClipboard {
public:
    std::optional<QString> ReadText() override;
    bool StoreText(const QString& Text) override;
};
