#pragma once

#include "LargeBuffers.h"
#include "LineCollation.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

namespace lindavo {

// The sort keys of a list's lines, alive only while the list sorts: each line's
// key computed once, so that ordering compares bytes and never asks the
// collator again. Keys compare exactly as LineCollation::ReferenceCompare does.
//
// Compact, since a list may hold millions of short lines: per line a record of
// 12 bytes (the key's first 8 bytes, big-endian and zero padded, which decide
// most comparisons, then the length of a short key or where the rest of a
// longer one lies), the rest of the keys one after the other in chunks of
// 1 MiB, each preceded by its length. Chunks are taken as the keys fill them:
// no room is guessed beforehand and nothing is copied as keys are added.
class SortKeys {
public:
    using LineAt = std::function<std::u16string_view(std::size_t)>;

    // The keys of Count lines, Line(I) giving line I. A long list is cut into
    // slices whose keys are computed side by side, each with a collator of
    // its own.
    SortKeys(std::size_t Count, const LineAt& Line, const LineCollation& Collation);

    // −1, 0 or +1 as the keys now at I and J order.
    int Compare(std::size_t I, std::size_t J) const
    {
        const Record& A = Records[I];
        const Record& B = Records[J];
        const std::uint64_t PrefixA = (std::uint64_t{A.PrefixHigh} << 32) | A.PrefixLow;
        const std::uint64_t PrefixB = (std::uint64_t{B.PrefixHigh} << 32) | B.PrefixLow;
        if (PrefixA != PrefixB)
            return PrefixA < PrefixB ? -1 : 1;
        return CompareTails(A, B);
    }

    // Keys move with their lines.
    void Exchange(std::size_t I, std::size_t J) { std::swap(Records[I], Records[J]); }

    // Appends the bytes of the key now at I to Out, as LineCollation::AppendKey
    // gave them: a key kept beyond the list compares by CompareKeys.
    void AppendKey(std::size_t I, std::vector<std::uint8_t>& Out) const;

private:
    static constexpr std::size_t PrefixBytes = 8;

    // A key of at most 8 bytes: Tail is this flag and its length.
    static constexpr std::uint32_t ShortKey = 0x80000000;

    struct Record {
        std::uint32_t PrefixHigh;
        std::uint32_t PrefixLow;
        // Otherwise where the rest of the key starts, counted over the chunks
        // one after the other: its length (7 bits a byte, low bits first,
        // the top bit set on all bytes but the last), then its bytes.
        std::uint32_t Tail;
    };
    static_assert(sizeof(Record) == 12);

    // Chunks of 1 MiB; a rest longer than that has a chunk of its own that
    // takes as many places in the count.
    static constexpr unsigned ChunkShift = 20;
    static constexpr std::size_t ChunkBytes = std::size_t{1} << ChunkShift;
    // A chunk's memory is asked for this much at a time as the keys reach it:
    // in one call rather than a fault per page, and never far past what the
    // keys take.
    static constexpr std::size_t FillAhead = std::size_t{64} << 10;

    // The chunks that one slice fills, counted from 0.
    struct Chunks {
        std::vector<LargeVector<std::uint8_t>> Owned;
        // Where each MiB of the count starts.
        std::vector<std::uint8_t*> Places;
        std::size_t Used = 0;
        std::size_t Room = 0;
        // The count up to which the last chunk's memory was asked for ahead
        // of its writes.
        std::size_t Filled = 0;

        // Room for Bytes more; returns where they go, in the count.
        std::size_t Reserve(std::size_t Bytes);
        std::uint8_t* At(std::size_t Offset) const
        {
            return Places[Offset >> ChunkShift] + (Offset & (ChunkBytes - 1));
        }
    };

    int CompareTails(const Record& A, const Record& B) const;
    // The bytes past the prefix of a key longer than 8 bytes.
    std::span<const std::uint8_t> TailBytes(const Record& R) const;

    LargeVector<Record> Records;
    Chunks Tails;
};

} // namespace lindavo
