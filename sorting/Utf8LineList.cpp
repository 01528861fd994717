/*
 * Read checks that the whole text is well-formed UTF-8, line by line, and records each line as its
 * start offset in a 32-bit integer; Get finds a line's end by searching for the next CR or LF.
 * Sort builds collation keys through SortKeys, decoding each line into a per-thread buffer.
 * QuickSort then moves offsets and keys together through Exch, so the key at each index stays the
 * key of the line at that index.
 */
#include "Utf8LineList.h"

#include "CoreTexts.h"
#include "LineText.h"
#include "QuickSort.h"
#include "SortFilterUtf8.h"
#include "SortKeys.h"

#include <limits>
#include <stdexcept>
#include <string>
#include <utility>

namespace lindavo {

Utf8LineList::Utf8LineList(const LineCollation& Collation)
    : Collation(&Collation)
{
}

std::optional<std::size_t> Utf8LineList::Read(std::string_view NewText)
{
    Starts.clear();
    Text = {};
    // Offsets are stored as 32-bit values, so longer text is refused before any line is taken; the
    // list is already empty at this point.
    if (NewText.size() > std::numeric_limits<std::uint32_t>::max())
        throw std::length_error(texts::TextTooLong);
    std::size_t Lines = 0;
    ForEachLine(NewText, [&](std::size_t, std::size_t) { ++Lines; });
    Starts.reserve(Lines);
    // Each line is checked as it is taken; one buffer serves them all.
    std::u16string Scratch;
    std::optional<std::size_t> InvalidAt;
    ForEachLine(NewText, [&](std::size_t Offset, std::size_t Length) {
        if (InvalidAt)
            return;
        Scratch.clear();
        if (const auto Bad = AppendDecodedUtf8(NewText.substr(Offset, Length), Scratch)) {
            // Converts to an offset in the whole text: a line starting at 10 with its bad byte 3
            // bytes in gives 13.
            InvalidAt = Offset + *Bad;
            return;
        }
        Starts.push_back(static_cast<std::uint32_t>(Offset));
    });
    if (InvalidAt) {
        std::vector<std::uint32_t>().swap(Starts);
        return InvalidAt;
    }
    Text = NewText;
    return std::nullopt;
}

std::string_view Utf8LineList::Get(std::size_t Index) const
{
    const std::size_t Start = Starts.at(Index);
    // With no break after the last line, find_first_of gives npos, and substr clamps the huge
    // length to the rest of the text.
    return Text.substr(Start, Text.find_first_of("\r\n", Start) - Start);
}

void Utf8LineList::Sort()
{
    if (Count() < 2)
        return;
    // A line is decoded into its thread's buffer just before its key is
    // made; the view is used before that thread asks for another line.
    SortKeys Keys(Count(), [this](std::size_t I) -> std::u16string_view {
        thread_local std::u16string Decoded;
        Decoded.clear();
        AppendDecodedUtf8(Get(I), Decoded);
        return Decoded;
    }, *Collation);
    auto Cmp = [&Keys](std::ptrdiff_t I, std::ptrdiff_t J) {
        return Keys.Compare(static_cast<std::size_t>(I), static_cast<std::size_t>(J));
    };
    auto Exch = [this, &Keys](std::ptrdiff_t I, std::ptrdiff_t J) {
        // Offsets and keys must be swapped together, or Compare would weigh one line's key for
        // another.
        std::swap(Starts[static_cast<std::size_t>(I)], Starts[static_cast<std::size_t>(J)]);
        Keys.Exchange(static_cast<std::size_t>(I), static_cast<std::size_t>(J));
    };
    QuickSort(0, static_cast<std::ptrdiff_t>(Count()) - 1, Cmp, Exch);
}

} // namespace lindavo
