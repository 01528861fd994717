#pragma once

#include "WinApi.h"

// Makes a press of the mouse on Button (or BM_CLICK, which presses it so)
// leave the keyboard focus where it was once the button is released: the
// system's button takes the focus as it is pressed, and its click runs on the
// release. A button pressed from the keyboard keeps the focus it has. Throws
// EOSError when the button cannot be watched.
void LeaveFocusOnMouseClick(HWND Button);
