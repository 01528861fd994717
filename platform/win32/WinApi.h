#pragma once

// The system's declarations, for every file of the Win32 layer. <windows.h>
// renames GetObject to GDI's GetObjectW, which would also rename the line
// lists' GetObject wherever it is included first.
#include <windows.h>

#undef GetObject
