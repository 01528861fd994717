#pragma once

#include <windows.h>

#include <string>

namespace lindavo {

// The system's description of Code, in the user's language, without
// trailing spaces, line breaks or full stop; empty when it has none. The
// one place where a system error becomes text.
std::wstring SystemErrorText(DWORD Code);

// The same for the last error (GetLastError), in UTF-8, naming the code
// where the system cannot describe it.
std::string LastErrorText();

} // namespace lindavo
