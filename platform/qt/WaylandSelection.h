#pragma once

#include "SelectionRead.h"

#include <chrono>
#include <optional>

// True when the application runs on a Wayland display.
bool OnWayland();

// From now on, follows what other programs offer as the clipboard and as
// the mouse selection, on the window's own connection and seat. A Wayland
// program hears of them while one of its windows has the keyboard focus,
// which is the case whenever the user pastes into it. Only on a compositor
// that has the wlr data-control protocol, the sign of one that gives every
// data device of a program what it gives the first: elsewhere (GNOME) the
// reads below answer NotSeen and Qt reads.
void WatchWaylandSelections();

// Reads the text of Selection (the clipboard, the mouse selection, or the
// drop being handled) from the program that offers it. Picks UTF-8 text
// among the types it offers (or text without a charset, Latin-1 unless it
// is valid UTF-8), has it written into a pipe, and reads the pipe without
// running the event loop.
// Gives up once the owner has gone StallLimit without sending 64 KiB or the
// end of its text, when it quits or another program takes the selection
// before the text is complete, and when it closes the pipe without sending
// anything. A drop is read once; NotSeen when it did not come to this
// program's own device (a compositor may give a drag to one device only),
// and for every selection where there is no device of our own.
// A drag's source that ends after sending part of its text cannot be told
// from one that sent it all: the compositor tells the target nothing.
SelectionRead ReadWaylandSelection(SelectionKind Selection, std::chrono::milliseconds StallLimit);

// How many times the compositor has announced a new clipboard to this
// program, counted once everything asked of it so far has been handled. A
// clipboard this program offers counts once the compositor has taken it,
// which it does only for a request that follows the user's input. Nothing
// where there is no device of our own to hear of it.
std::optional<unsigned> WaylandClipboardChanges();
