#pragma once

#include <string>

// The words of a system word list (one per line, UTF-8) shuffled with a
// fixed seed, each followed by CR LF; empty when the list is missing.
std::u16string ShuffledWordList(const char* Path);
