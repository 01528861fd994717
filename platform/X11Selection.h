#pragma once

// True when the application runs on an X11 display.
bool OnX11();

// True on X11 when some other client owns the CLIPBOARD selection.
bool X11ClipboardHasForeignOwner();
