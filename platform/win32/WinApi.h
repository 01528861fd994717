#pragma once

// The system's declarations, for every file of the Win32 layer.
#include <windows.h>
