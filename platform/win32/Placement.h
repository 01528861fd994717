#pragma once

#include "WinApi.h"

// Where a window of Size goes, its top-left corner, to stand centred over
// Over: moved into WorkArea as far as it fits there, its top-left corner
// kept inside so that its title bar can always be reached.
POINT CentredOver(const RECT& Over, SIZE Size, const RECT& WorkArea);

// The work area of the monitor Window is on (the primary one if none).
RECT WorkAreaOf(HWND Window);
