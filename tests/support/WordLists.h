#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace lindavo::testing {

// The whole file at Path, decoded from UTF-8; throws std::runtime_error when
// it is missing, empty or not UTF-8.
std::u16string ReadUtf8File(const char* Path);

// The lines of Text (by the editing area's rule) in an order shuffled by a
// generator seeded with Seed, each followed by CR LF.
std::u16string ShuffledLines(std::u16string_view Text, std::uint32_t Seed);

// The word list at Path (one word a line, UTF-8), shuffled with Seed and
// joined with CR LF, as "Trier" gets it from the editing area.
std::u16string ShuffledWordList(const char* Path, std::uint32_t Seed);

} // namespace lindavo::testing
