#pragma once

#include <QByteArray>

#include <chrono>

// True when the application runs on an X11 display.
bool OnX11();

// True on X11 when some other client owns the CLIPBOARD selection.
bool X11ClipboardHasForeignOwner();

// The clipboard, the mouse selection, and the text of a drag and drop
// (XdndSelection, owned by the drag's source until the drop is done).
enum class X11Selection { Clipboard, Primary, Dropped };

// What asking a selection's owner for its text came to.
struct X11SelectionRead {
    enum class Outcome {
        Text,           // Text holds the owner's text, in UTF-8
        NoText,         // nobody owns the selection, or its owner offers no text
        Silent,         // the owner stopped answering for longer than the limit
        OwnerQuit,      // the owner ended before the text was complete
        Refused,        // the owner turned the request down
        NotText,        // the owner answered with something other than text
        NoDisplay,      // the display could not be reached
    };
    Outcome Result = Outcome::NoText;
    QByteArray Text;
};

// Watches this program's windows for drops from other clients from now on:
// the text of a drop is asked for with the time the drop carried, as the
// drag's source expects.
void WatchX11Drops();

// Reads the text of Selection from its owner, another client, over a
// connection of its own: Qt's connection is read by Qt, this one can wait
// for the owner without running the event loop. Asks for the owner's
// formats, then for UTF-8 text (or Latin-1 where that is all it has),
// large texts in increments; the formats of a drop came with the drag, so
// a drop's source is asked for UTF-8 text straight away. Gives up once the owner has made no progress
// for StallLimit, or has quit.
X11SelectionRead ReadX11Selection(X11Selection Selection, std::chrono::milliseconds StallLimit);
