#pragma once

#include "LargeBuffers.h"
#include "LineCollation.h"
#include "QuickSort.h"
#include "SortFilterUtf8.h"
#include "SortKeys.h"
#include "TStrings.h"

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The line list behind "Trier": lines ordered alphabetically (letter case
// ignored) for the user's locale on request. Any number of equal lines is
// accepted.
//
// Lines are held in UTF-8, in one text: the list's own, or one it reads in
// place (SetTextView, Assign), so that a large text need not be held twice. Beside
// the text, a line takes 4 bytes (where it starts: it ends at the next line
// break, as no line holds one), as a list may hold millions of short lines;
// the text is therefore kept below 4 GiB.
class TStringList {
public:
    // Orders lines with the user's locale.
    TStringList();
    // Orders lines with Collation, which must outlive the list.
    explicit TStringList(const lindavo::LineCollation& Collation);
    // A copy would point into the other's text.
    TStringList(const TStringList&) = delete;
    TStringList& operator=(const TStringList&) = delete;

    std::size_t Count() const;
    // The line at Index in UTF-8 (a lone UTF-16 surrogate in its 3-byte
    // form), without its line break; valid until the list changes.
    std::string_view Get(std::size_t Index) const;

    // Makes the lines of Lines' text the whole list, read in place: the text
    // must neither change nor go while the list reads it, but for the
    // replacement AssignTo makes. Bytes that are not UTF-8 (only an editor's
    // own) are read as U+FFFD, from a copy.
    void Assign(const TStrings& Lines);
    // Makes every line, each followed by CR LF, the whole text of Lines, as
    // one step; nothing when that is its text already, as "Coller" of the
    // same text is nothing. Lines read in place from Lines' own text are
    // read again from the text the replacement keeps.
    void AssignTo(TStrings& Lines) const;

    // Appends Line, UTF-8 as Get gives it and without line break; anything
    // else is refused with std::invalid_argument.
    void Add(std::string_view Line);
    // Makes the lines of Text, cut by the editing area's rule, the whole
    // list. On text that is not UTF-8 (as Get gives it, or
    // strictly so if Forms refuses surrogates) the list stays empty and the
    // offset of the first bad byte is returned.
    std::optional<std::size_t> SetText(std::string Text, lindavo::SurrogateForms Forms = lindavo::SurrogateForms::Kept);
    // The same, reading Text where it is: the list points into it, so it
    // must neither change nor go while the list does.
    std::optional<std::size_t> SetTextView(std::string_view Text,
                                           lindavo::SurrogateForms Forms = lindavo::SurrogateForms::Kept);
    // Empties the list and gives its memory back.
    void Clear();

    // Room for LineCount more lines of ByteCount bytes in all, so that
    // filling a large list takes no more memory than it holds.
    void Reserve(std::size_t LineCount, std::size_t ByteCount);

    // Orders the whole list through CustomSort with CompareStrings' order.
    void Sort();

    // Runs QuickSort over the whole list with Compare(List, Index1, Index2)
    // giving the order; does nothing for fewer than two lines. With
    // Helpers, up to that many more threads order parts of the list side by
    // side, calling Compare at once: only for a Compare that allows it.
    template <class Compare>
        requires std::invocable<Compare&, const TStringList&, std::size_t, std::size_t>
    void CustomSort(Compare SortCompare, unsigned Helpers = 0)
    {
        if (Count() < 2)
            return;
        auto Cmp = [&](std::ptrdiff_t I, std::ptrdiff_t J) {
            return SortCompare(*this, static_cast<std::size_t>(I), static_cast<std::size_t>(J));
        };
        auto Exch = [this](std::ptrdiff_t I, std::ptrdiff_t J) {
            ExchangeItems(static_cast<std::size_t>(I), static_cast<std::size_t>(J));
        };
        lindavo::QuickSort(0, static_cast<std::ptrdiff_t>(Count()) - 1, Cmp, Exch, lindavo::ComparisonBudget(Count()),
                           Helpers);
    }

    // −1, 0 or +1: the list's alphabetical order of two lines (as Get gives them).
    int CompareStrings(std::string_view S1, std::string_view S2) const;

    // Swaps the lines at I and J.
    void ExchangeItems(std::size_t I, std::size_t J);

private:
    // Where the lines of Text start, or the offset of its first bad byte.
    std::optional<std::size_t> ReadText(lindavo::SurrogateForms Forms);
    // Makes the text the list's own, ending with a line break, so that
    // lines can be added after it.
    void Own();
    // Whether Written is every line, each followed by CR LF. Stops at the
    // first difference.
    bool WrittenAs(std::string_view Written) const;

    const lindavo::LineCollation* Collation;
    // The list's own text.
    std::string Chars;
    // What the lines are in: Chars, or a text read in place.
    std::string_view Text;
    lindavo::LargeVector<std::uint32_t> Starts;
    // The keys of the lines while Sort runs, exchanged along with them.
    lindavo::SortKeys* Keys = nullptr;
};
