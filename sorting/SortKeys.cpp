#include "SortKeys.h"

#include "CoreTexts.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <stdexcept>
#include <thread>

namespace lindavo {

namespace {

// Below this many lines per slice, starting a thread costs more than it saves.
constexpr std::size_t MinLinesPerSlice = 20000;

std::size_t SliceCount(std::size_t Lines)
{
    const std::size_t Cores = std::max(1U, std::thread::hardware_concurrency());
    return std::clamp<std::size_t>(Lines / MinLinesPerSlice, 1, Cores);
}

} // namespace

SortKeys::SortKeys(std::size_t Count, const LineAt& Line, const LineCollation& Collation)
{
    const std::size_t Slices = SliceCount(Count);
    // Every record is written by its slice; none needs zeroing first.
    Records = std::make_unique_for_overwrite<Record[]>(Count);
    Blocks.resize(Slices);

    // Tail offsets are local to the block here and made global below.
    const auto KeySlice = [&](std::size_t Slice, const LineCollation& SliceCollation) {
        const std::size_t Begin = Count * Slice / Slices;
        const std::size_t End = Count * (Slice + 1) / Slices;
        std::vector<std::uint8_t>& Block = Blocks[Slice];
        std::vector<std::uint8_t> Key;
        // Room for about what the keys need; pages never written cost nothing.
        std::size_t Room = 0;
        for (std::size_t I = Begin; I < End; ++I)
            Room += Line(I).size() + 2;
        Block.reserve(Room);
        for (std::size_t I = Begin; I < End; ++I) {
            Key.clear();
            const std::size_t Length = SliceCollation.AppendKey(Line(I), Key);
            if (Length > std::numeric_limits<std::uint32_t>::max())
                throw std::length_error(texts::LineTooLong);
            Record& R = Records[I];
            R.Prefix = 0;
            for (std::size_t B = 0; B < PrefixBytes; ++B)
                R.Prefix = (R.Prefix << 8) | (B < Length ? Key[B] : 0);
            R.Length = static_cast<std::uint32_t>(Length);
            R.Tail = 0;
            if (Length > PrefixBytes) {
                if (Block.size() > std::numeric_limits<std::uint32_t>::max())
                    throw std::length_error(texts::TextTooLong);
                R.Tail = static_cast<std::uint32_t>(Block.size());
                Block.insert(Block.end(), Key.begin() + PrefixBytes, Key.end());
            }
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
    for (const std::exception_ptr& Failure : Failures) {
        if (Failure)
            std::rethrow_exception(Failure);
    }

    std::uint64_t Start = 0;
    for (std::size_t Slice = 0; Slice < Slices; ++Slice) {
        BlockStarts.push_back(Start);
        if (Slice > 0) {
            for (std::size_t I = Count * Slice / Slices; I < Count * (Slice + 1) / Slices; ++I)
                Records[I].Tail += static_cast<std::uint32_t>(Start);
        }
        Start += Blocks[Slice].size();
        if (Start > std::numeric_limits<std::uint32_t>::max())
            throw std::length_error(texts::TextTooLong);
    }
}

const std::uint8_t* SortKeys::TailBytes(const Record& R) const
{
    std::size_t Block = BlockStarts.size() - 1;
    while (BlockStarts[Block] > R.Tail)
        --Block;
    return Blocks[Block].data() + (R.Tail - BlockStarts[Block]);
}

// Equal prefixes: zero padding orders like the end of a shorter key, so a key
// of at most 8 bytes is a prefix of the other, and otherwise the bytes past
// the prefix decide.
int SortKeys::CompareTails(const Record& A, const Record& B) const
{
    const std::size_t TailA = A.Length > PrefixBytes ? A.Length - PrefixBytes : 0;
    const std::size_t TailB = B.Length > PrefixBytes ? B.Length - PrefixBytes : 0;
    if (TailA == 0 || TailB == 0)
        return A.Length < B.Length ? -1 : (A.Length > B.Length ? 1 : 0);
    return LineCollation::CompareKeys(TailBytes(A), TailA, TailBytes(B), TailB);
}

} // namespace lindavo
