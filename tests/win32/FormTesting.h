#pragma once

#include "TLayout.h"

#include "WinApi.h"

#include <string>

// Where Window sits in its parent's client area, and its size, in pixels.
TBounds PlaceInParent(HWND Window);
// The client area's size of Window.
SIZE ClientSize(HWND Window);
// The window's text, for windows of this process and of others.
std::wstring WindowText(HWND Window);
// The window class's name.
std::wstring ClassName(HWND Window);

// Prints bounds in failure messages.
void PrintTo(const TBounds& Bounds, std::ostream* Out);
