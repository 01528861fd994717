#pragma once

#include "SelectionRead.h"

// How this session reads the text that other programs offer (the
// clipboard, the mouse selection, a drop), chosen once, when first asked.
enum class ForeignReader {
    X11,           // an X11 display: its selections, read from their owners
    DataControl,   // a Wayland compositor with the wlr data-control protocol (sway, KWin)
    XWaylandRelay, // one without it (GNOME): the selections as its XWayland relays them; drops, and all
                   // where there is no XWayland or it has not heard of the selection yet, are Qt's to read
    Qt,            // no desktop that other programs share it with: Qt's data is all there is
};
ForeignReader SessionReader();

// Starts following what other programs offer, on the session's reader.
// Called once the application exists, before its window takes the focus.
void WatchForeignSelections();

// Reads Selection with the session's reader. NotSeen when Qt's reading is
// all there is for it (always with ForeignReader::Qt).
SelectionRead ReadForeignSelection(SelectionKind Selection);
