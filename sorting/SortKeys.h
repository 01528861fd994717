#pragma once

#include "LineCollation.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace lindavo {

// The sort keys of a list's lines, alive only while the list sorts: each line's
// key computed once, so that ordering compares bytes and never asks the
// collator again. Keys compare exactly as LineCollation::Compare does.
//
// Compact, since a list may hold millions of short lines: per line a record of
// 12 bytes (the key's first 8 bytes, big-endian and zero padded, which decide
// most comparisons, then the length of a short key or where the rest of a
// longer one lies), the rest of the keys one after the other in a few large
// blocks, each preceded by its length.
class SortKeys {
public:
    using LineAt = std::function<std::u16string_view(std::size_t)>;

    // The keys of Count lines, Line(I) giving line I. A long list is cut into
    // slices whose keys are computed side by side, each with a collator of
    // its own. TextBytes, the size of the lines' text with their breaks,
    // sizes the room made for the keys beforehand (keys are about as long as
    // their lines); more is taken as needed.
    SortKeys(std::size_t Count, const LineAt& Line, const LineCollation& Collation, std::size_t TextBytes);

    // −1, 0 or +1 as the keys now at I and J order.
    int Compare(std::size_t I, std::size_t J) const
    {
        const Record& A = Records[I];
        const Record& B = Records[J];
        const std::uint64_t PrefixA = (std::uint64_t {A.PrefixHigh} << 32) | A.PrefixLow;
        const std::uint64_t PrefixB = (std::uint64_t {B.PrefixHigh} << 32) | B.PrefixLow;
        if (PrefixA != PrefixB)
            return PrefixA < PrefixB ? -1 : 1;
        return CompareTails(A, B);
    }

    // Keys move with their lines.
    void Exchange(std::size_t I, std::size_t J) { std::swap(Records[I], Records[J]); }

private:
    static constexpr std::size_t PrefixBytes = 8;

    // A key of at most 8 bytes: Tail is this flag and its length.
    static constexpr std::uint32_t ShortKey = 0x80000000;

    struct Record {
        std::uint32_t PrefixHigh;
        std::uint32_t PrefixLow;
        // Otherwise where the rest of the key starts, counted over the blocks
        // one after the other: its length (7 bits a byte, low bits first,
        // the top bit set on all bytes but the last), then its bytes.
        std::uint32_t Tail;
    };
    static_assert(sizeof(Record) == 12);

    int CompareTails(const Record& A, const Record& B) const;
    // The bytes past the prefix of a key longer than 8 bytes.
    std::span<const std::uint8_t> TailBytes(const Record& R) const;

    std::unique_ptr<Record[]> Records;
    std::vector<std::vector<std::uint8_t>> Blocks;
    // Where each block starts in the count of Record::Tail.
    std::vector<std::uint64_t> BlockStarts;
};

} // namespace lindavo
