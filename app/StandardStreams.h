#pragma once

#include <string_view>

namespace lindavo {

// Makes the standard streams carry bytes unchanged, and a closed output an
// error that is reported rather than the end of the process.
void PrepareStandardStreams();

// Writes UTF-8 Text on the standard error stream.
void WriteError(std::string_view Text);

} // namespace lindavo
