#pragma once

#include <chrono>

// True when the application runs on an X11 display.
bool OnX11();

// True on X11 when some other client owns the CLIPBOARD selection.
bool X11ClipboardHasForeignOwner();

// Asks the CLIPBOARD owner for its list of formats and waits at most Timeout
// for the answer. False only when the owner stays silent; true where this
// cannot be asked.
bool X11ClipboardOwnerAnswers(std::chrono::milliseconds Timeout);
