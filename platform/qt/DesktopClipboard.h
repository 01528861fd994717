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

// Starts following what other programs offer: the times of drops on X11,
// the clipboard's and the mouse selection's offers on Wayland. Called once
// the application exists, before its window takes the focus.
void WatchForeignSelections();

// The text of a drop, in UTF-8. One from another program on X11 or Wayland
// is read from the drag's source as the clipboard is read from its owner,
// with the same time limit and the same failures; any other comes with Qt's
// drop data. On Wayland, a drop that only Qt heard of is Qt's to read, and
// an empty text from it counts as a source that failed.
std::optional<std::string> DroppedText(const QMimeData& Data, bool FromAnotherProgram);
