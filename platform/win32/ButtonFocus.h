#pragma once

#include "WinApi.h"

// Makes a press of the mouse on Button leave the keyboard focus where it was
// once the button is released (the system's button takes the focus as it is
// pressed, and its click runs on the release). Keys and BM_CLICK are left as
// the system handles them. Throws EOSError when the button cannot be watched.
void LeaveFocusOnMouseClick(HWND Button);
