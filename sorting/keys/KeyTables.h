#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <span>
#include <string_view>

namespace lindavo::keys {

// The weights the platform gives, as measured by tools/sort-keys. Each code
// unit, and each sequence a locale reads as one letter, has a record in
// WeightRecords: a kind byte, then
//   Ignored     nothing
//   Mark        its accent weight, added to the letter's before it
//   WordMark    the two bytes that follow its position (hyphen, apostrophe)
//   Weighed     the primary bytes' count and bytes, the accent weights' count
//               and weights, the case weights' count and weights, then 0, or
//               1 and four kana weights
enum class Kind : std::uint8_t { Ignored, Mark, WordMark, Weighed };

// A code unit one order weighs otherwise than the neutral one.
struct UnitWeights {
    char16_t Unit;
    std::uint32_t Record;
};

// Two or three code units one order reads as one letter (unused places 0).
struct SequenceWeights {
    char16_t Units[3];
    std::uint8_t Length;
    std::uint32_t Record;
};

// One order: its rows of LocaleUnits (sorted by unit) and LocaleSequences
// (sorted by units), and whether it weighs accents from the end of the line.
struct SortTable {
    std::uint32_t FirstUnit;
    std::uint32_t UnitCount;
    std::uint32_t FirstSequence;
    std::uint32_t SequenceCount;
    bool AccentsFromEnd;
};

struct LocaleSort {
    std::string_view Name;
    std::uint16_t Sort;
};

// The order a locale name gives ("" and names the platform does not list:
// the neutral one, first of all).
const SortTable& SortOf(std::string_view LocaleName);
bool HasLocale(std::string_view LocaleName);

// One order's record of every code unit, and the units that start one of its
// sequences: made once, when a line is first weighed in that order.
struct SortIndex {
    std::array<std::uint32_t, 0x10000> Records;
    std::bitset<0x10000> Starts;
};
const SortIndex& IndexOf(const SortTable& Sort);

std::span<const SequenceWeights> Sequences(const SortTable& Sort);
const std::uint8_t* RecordAt(std::uint32_t Offset);

} // namespace lindavo::keys
