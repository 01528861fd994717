#pragma once

// Whether the window can be shown: a Wayland or an X11 display answers, or
// QT_QPA_PLATFORM names a platform of the user's choice. Qt itself would
// abort with a core dump where there is none.
bool DisplayReachable();
