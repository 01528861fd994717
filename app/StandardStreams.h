#pragma once

// What the filter does differently per platform: its process and streams,
// and where the order it sorts by comes from.

#include <string_view>

namespace lindavo {

// Makes the standard streams carry bytes unchanged, and a reader that stops
// early the quiet end of the program.
void PrepareProcess();

// Writes UTF-8 Text on the standard error stream.
void WriteError(std::string_view Text);

// The help's lines on where the user's order comes from.
extern const std::string_view UserOrderHelp;

} // namespace lindavo
