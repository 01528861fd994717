#pragma once

#include "SelectionRead.h"

// True when the application runs on an X11 display.
bool OnX11();

// Watches this program's windows for drops from other clients from now on:
// the text of a drop is asked for with the time the drop carried, as the
// drag's source expects.
void WatchX11Drops();

// Reads the text of Selection from its owner, another client, over a
// connection of its own: Qt's connection is read by Qt, this one can wait
// for the owner without running the event loop. Asks for the owner's
// formats, then for UTF-8 text (or Latin-1 where that is all it has),
// large texts in increments; the formats of a drop came with the drag, so
// a drop's source is asked for UTF-8 text straight away. Gives up at the
// owner's deadline (OwnerDeadline.h), or once it has quit.
SelectionRead ReadX11Selection(SelectionKind Selection);
