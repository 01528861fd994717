/*
 * Computes each line's collation key once and keeps it compactly: a 12-byte record per line holds
 * the key's first 8 bytes and either the key's length or an offset to its remaining bytes in
 * shared chunks. The constructor splits the lines into slices. Slice 0 is keyed on the calling
 * thread, the others on helper threads with cloned collators, each slice filling its own Chunks
 * through Reserve. The slices' chunks are then joined, and their local offsets are shifted into
 * one count. After that, Compare, AppendKey and TailBytes only read the records and chunks.
 */
#include "SortKeys.h"

#include "CoreTexts.h"

#include <algorithm>
#include <exception>
#include <iterator>
#include <stdexcept>
#include <thread>

namespace lindavo {

namespace {

// Below this many lines per slice, starting a thread costs more than it saves.
constexpr std::size_t MinLinesPerSlice = 20000;

std::size_t SliceCount(std::size_t Lines)
{
    // hardware_concurrency may report 0, hence the max. For example, 100000 lines on 8 cores give
    // 100000 / 20000 = 5 slices, and 1000 lines give 1.
    const std::size_t Cores = std::max(1U, std::thread::hardware_concurrency());
    return std::clamp<std::size_t>(Lines / MinLinesPerSlice, 1, Cores);
}

} // namespace

std::size_t SortKeys::Chunks::Reserve(std::size_t Bytes)
{
    if (Bytes > Room) {
        // What is left of the last chunk stays unused.
        const std::size_t Spanned = (Bytes + ChunkBytes - 1) >> ChunkShift;
        Owned.emplace_back(Spanned << ChunkShift);
        Used = Places.size() << ChunkShift;
        for (std::size_t Place = 0; Place < Spanned; ++Place)
            Places.push_back(Owned.back().data() + (Place << ChunkShift));
        Room = Spanned << ChunkShift;
        Filled = Used;
    }
    const std::size_t Offset = Used;
    Used += Bytes;
    Room -= Bytes;
    // Memory is prepared up to the next 64 KiB boundary past Used, never past the room's end: with
    // Filled 65536 and Used 70000, bytes 65536 to 131072 are prepared.
    if (Used > Filled) {
        const std::size_t Until = std::min(Used + Room, (Used + FillAhead - 1) / FillAhead * FillAhead);
        PrepareLargeBlock(At(Filled), Until - Filled);
        Filled = Until;
    }
    return Offset;
}

SortKeys::SortKeys(std::size_t Count, const LineAt& Line, const LineCollation& Collation)
{
    const std::size_t Slices = SliceCount(Count);
    // Every record is written by its slice; none needs zeroing first.
    Records.resize(Count);
    std::vector<Chunks> SliceTails(Slices);

    // Tail offsets are local to the slice here and made global below.
    const auto KeySlice = [&](std::size_t Slice, const LineCollation& SliceCollation) {
        const std::size_t Begin = Count * Slice / Slices;
        const std::size_t End = Count * (Slice + 1) / Slices;
        Chunks& Own = SliceTails[Slice];
        std::vector<std::uint8_t> Key;
        for (std::size_t I = Begin; I < End; ++I) {
            Key.clear();
            const std::size_t Length = SliceCollation.AppendKey(Line(I), Key);
            Record& R = Records[I];
            std::uint64_t Prefix = 0;
            for (std::size_t B = 0; B < PrefixBytes; ++B)
                Prefix = (Prefix << 8) | (B < Length ? Key[B] : 0);
            R.PrefixHigh = static_cast<std::uint32_t>(Prefix >> 32);
            R.PrefixLow = static_cast<std::uint32_t>(Prefix);
            // Keys of 0 to 8 bytes need no tail bytes, since the length fits in Tail's low bits.
            if (Length <= PrefixBytes) {
                R.Tail = ShortKey | static_cast<std::uint32_t>(Length);
                continue;
            }
            const std::size_t Rest = Length - PrefixBytes;
            // Bytes needed for the 7-bit length: a Rest of 200 takes two, written as 0xC8 then
            // 0x01.
            std::size_t LengthBytes = 1;
            while (Rest >> (7 * LengthBytes))
                ++LengthBytes;
            const std::size_t Offset = Own.Reserve(LengthBytes + Rest);
            // The top bit marks short keys, so a tail offset must stay below it.
            if (Offset >= ShortKey)
                throw std::length_error(CoreTexts::TextTooLong);
            R.Tail = static_cast<std::uint32_t>(Offset);
            std::uint8_t* P = Own.At(Offset);
            for (std::size_t Left = Rest;; Left >>= 7) {
                *P++ = static_cast<std::uint8_t>((Left & 0x7F) | (Left > 0x7F ? 0x80 : 0));
                if (Left <= 0x7F)
                    break;
            }
            std::copy(Key.begin() + PrefixBytes, Key.end(), P);
        }
    };

    // Collators are cloned here, before any thread uses the list's own.
    std::vector<LineCollation> Clones;
    Clones.reserve(Slices - 1);
    for (std::size_t Slice = 1; Slice < Slices; ++Slice)
        Clones.emplace_back(Collation);
    std::vector<std::exception_ptr> Failures(Slices);
    {
        std::vector<std::jthread> Helpers;
        Helpers.reserve(Slices - 1);
        // Helper Slice uses clone Slice - 1, while slice 0 runs below on this thread with the
        // list's own collator.
        for (std::size_t Slice = 1; Slice < Slices; ++Slice) {
            Helpers.emplace_back([&, Slice] {
                try {
                    KeySlice(Slice, Clones[Slice - 1]);
                } catch (...) {
                    Failures[Slice] = std::current_exception();
                }
            });
        }
        try {
            KeySlice(0, Collation);
        } catch (...) {
            Failures[0] = std::current_exception();
        }
    }
    // The helper jthreads joined when the block above ended, so every slice is finished here; the
    // exception of the lowest-numbered failing slice is the one rethrown.
    for (const std::exception_ptr& Failure : Failures) {
        if (Failure)
            std::rethrow_exception(Failure);
    }

    // The slices' chunks one after the other.
    for (std::size_t Slice = 0; Slice < Slices; ++Slice) {
        Chunks& Own = SliceTails[Slice];
        // This slice's chunks follow all earlier slices' chunks, so its long keys' offsets move up
        // by that many MiB; slice 0's offsets stay unchanged.
        const std::size_t Start = Tails.Places.size() << ChunkShift;
        // The joined count must also stay below the short-key flag.
        if (Start + (Own.Places.size() << ChunkShift) > ShortKey)
            throw std::length_error(CoreTexts::TextTooLong);
        if (Start > 0) {
            for (std::size_t I = Count * Slice / Slices; I < Count * (Slice + 1) / Slices; ++I) {
                if (!(Records[I].Tail & ShortKey))
                    Records[I].Tail += static_cast<std::uint32_t>(Start);
            }
        }
        Tails.Places.insert(Tails.Places.end(), Own.Places.begin(), Own.Places.end());
        std::move(Own.Owned.begin(), Own.Owned.end(), std::back_inserter(Tails.Owned));
    }
}

std::span<const std::uint8_t> SortKeys::TailBytes(const Record& R) const
{
    const std::uint8_t* P = Tails.At(R.Tail);
    std::size_t Length = 0;
    // Decodes the length written by the constructor, 7 bits per byte, low bits first, until a byte
    // without its top bit.
    for (unsigned Shift = 0;; Shift += 7) {
        const std::uint8_t Byte = *P++;
        Length |= std::size_t{Byte & 0x7Fu} << Shift;
        if (!(Byte & 0x80))
            break;
    }
    return {P, Length};
}
void SortKeys::AppendKey(std::size_t I, std::vector<std::uint8_t>& Out) const
{
    const Record& R = Records[I];
    const std::uint64_t Prefix = (std::uint64_t{R.PrefixHigh} << 32) | R.PrefixLow;
    // A long key gives all 8 prefix bytes before its tail; a short key gives only its length,
    // dropping the padding zeros.
    const std::size_t Length = R.Tail & ShortKey ? R.Tail & ~ShortKey : PrefixBytes;
    for (std::size_t B = 0; B < Length; ++B)
        Out.push_back(static_cast<std::uint8_t>(Prefix >> (8 * (PrefixBytes - 1 - B))));
    if (!(R.Tail & ShortKey)) {
        const auto Tail = TailBytes(R);
        Out.insert(Out.end(), Tail.begin(), Tail.end());
    }
}

// Equal prefixes: zero padding orders like the end of a shorter key, so a key
// of at most 8 bytes is a prefix of the other, and otherwise the bytes past
// the prefix decide.
int SortKeys::CompareTails(const Record& A, const Record& B) const
{
    const bool ShortA = A.Tail & ShortKey;
    const bool ShortB = B.Tail & ShortKey;
    // With equal prefixes, both Tails are the flag plus the length, so the shorter key orders
    // first.
    if (ShortA && ShortB)
        return A.Tail < B.Tail ? -1 : (A.Tail > B.Tail ? 1 : 0);
    if (ShortA || ShortB)
        return ShortA ? -1 : 1;
    const auto TailA = TailBytes(A);
    const auto TailB = TailBytes(B);
    return LineCollation::CompareKeys(TailA.data(), TailA.size(), TailB.data(), TailB.size());
}

} // namespace lindavo
