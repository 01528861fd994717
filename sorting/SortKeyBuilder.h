#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace lindavo {

namespace keys {
struct SortTable;
struct SortIndex;
} // namespace keys

// The platform's sort key of a line, byte for byte what it gives with case
// ignored, made from the tables measured on it (sorting/keys): the primary
// weights of the line's letters, then their accent weights, their case and
// width weights, the kana weights, and where the word marks (hyphen,
// apostrophe) stand. What a locale changes is in its table only.
class SortKeyBuilder {
public:
    // LocaleName as the platform names locales: "fr-FR", "de-DE_phoneb"; ""
    // and names it does not list give its neutral order.
    explicit SortKeyBuilder(std::string_view LocaleName);

    // Whether the platform lists LocaleName ("" included).
    static bool Knows(std::string_view LocaleName);

    // Appends the key of Line to Key.
    void Append(std::u16string_view Line, std::vector<std::uint8_t>& Key) const;

private:
    struct Sections {
        std::vector<std::uint8_t> Accents;
        std::vector<std::uint8_t> Cases;
        std::vector<std::array<std::uint8_t, 4>> Kana;
        std::vector<std::uint8_t> WordMarks;
    };

    // The record of the letter at Line's start and how many units it takes.
    std::pair<const std::uint8_t*, std::size_t> Letter(std::u16string_view Line) const;
    void AppendSections(std::vector<std::uint8_t>& Key) const;

    const keys::SortTable* Sort;
    const keys::SortIndex* Index;
    // Reused from line to line; a copy of the builder has its own.
    mutable Sections Parts;
};

} // namespace lindavo
