#pragma once

#include <cstdint>
#include <span>
#include <string_view>

// The shapes of the generated tables of the platform's order
// (PlatformTailoring.inc, LanguageTailorings.inc), read by the collation and
// by the build step that compiles the rules.
namespace lindavo {

// A hyphen or apostrophe and its weight in the final tie.
struct WordMark {
    char16_t Code;
    std::uint8_t Weight;
};

// Where the platform orders a language's letters otherwise than ICU does for
// its locale, as rules that follow the platform's.
struct LanguageTailoring {
    std::string_view Locale;
    std::u16string_view Rules;
};

struct CharacterRange {
    char32_t First;
    char32_t Last;
};

// The characters that carry no accent under a language (Chinese of China's
// ideographs and Hangul), sorted: the platform counts an accent written after
// one with the character before it.
struct UnaccentedCharacters {
    std::string_view Locale;
    std::span<const CharacterRange> Ranges;
};

} // namespace lindavo
