#pragma once

#include <string>

namespace lindavo {

// The system's description of the last error (GetLastError), in UTF-8 and
// in the user's language, without trailing spaces, line breaks or full stop.
std::string LastErrorText();

} // namespace lindavo
