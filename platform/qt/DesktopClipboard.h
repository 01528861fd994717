#pragma once

#include "SystemClipboard.h"

#include <QMimeData>

#include <optional>
#include <string>
#include <string_view>

// The desktop's clipboard, shared with every other program. On X11 and on
// Wayland the clipboard is never locked, but its owner can fail to hand over
// its text: stay silent, quit halfway, refuse, or send something else. Each
// of these counts as a clipboard that cannot be opened, not as one without
// text.
class DesktopClipboard final : public SystemClipboard {
public:
    std::optional<std::string> ReadText(QClipboard::Mode Mode) override;
    bool StoreText(std::string_view Utf8) override;
};

// The text of a drop, in UTF-8. One from another program is read from the
// drag's source by the session's reader (ForeignSelections.h), as the
// clipboard is read from its owner, with the same deadline and the same
// failures; any other comes with Qt's drop data. A drop that only Qt heard
// of is Qt's to read, and an empty text from it counts as a source that
// failed.
std::optional<std::string> DroppedText(const QMimeData& Data, bool FromAnotherProgram);
