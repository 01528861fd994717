#pragma once

#include "SelectionRead.h"

#include <optional>

// True when the application runs on a Wayland display.
bool OnWayland();

// From now on, follows what other programs offer as the clipboard and as
// the mouse selection, through the compositor's wlr data-control protocol
// (wlroots compositors such as sway, and KWin), which tells a program of
// them without a window of its own having the focus, and the drops on the
// window, through a data device of our own on the window's connection and
// seat. False where the compositor has no data-control protocol (GNOME's):
// there a device of our own could take drags and the clipboard from Qt's,
// so none is made and the reads below answer NotSeen.
bool WatchWaylandSelections();

// Reads the text of Selection (the clipboard, the mouse selection, or the
// drop being handled) from the program that offers it. Picks UTF-8 text
// among the types it offers (or text without a charset, Latin-1 unless it
// is valid UTF-8), has it written into a pipe, and reads the pipe without
// running the event loop, until the owner's deadline (OwnerDeadline.h).
// Gives up, too, when the owner quits or another program takes the
// selection before the text is complete, and when it closes the pipe
// without sending anything. A drop is read once; NotSeen when it did not
// come to this program's own device (a compositor may give a drag to one
// device of a program only: KWin gives it to Qt's).
// A drag's source that ends after sending part of its text cannot be told
// from one that sent it all: the compositor tells the target nothing.
SelectionRead ReadWaylandSelection(SelectionKind Selection);

// How many times the compositor has announced a new clipboard, counted
// once everything asked of it so far has been handled. A clipboard this
// program offers counts once the compositor has taken it, which it does
// only for a request that follows the user's input. Nothing where the
// compositor has no data-control protocol.
std::optional<unsigned> WaylandClipboardChanges();
