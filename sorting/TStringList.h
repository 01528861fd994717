#pragma once

#include "LargeBuffers.h"
#include "LineCollation.h"
#include "MovingText.h"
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
#include <vector>

// The line list behind "Trier": lines with an object reference each, ordered
// alphabetically (letter case ignored) for the user's locale on request. Any
// number of equal lines is accepted.
//
// Lines are held in UTF-8, in one text: the list's own, or one it reads in
// place (SetTextView), so that a large text need not be held twice. Beside
// the text, a line takes 4 bytes (where it starts: it ends at the next line
// break, as no line holds one), as a list may hold millions of short lines;
// the text is therefore kept below 4 GiB.
class TStringList final : public TStrings {
public:
    // Orders lines with the user's locale.
    TStringList();
    // Orders lines with Collation, which must outlive the list.
    explicit TStringList(const lindavo::LineCollation& Collation);
    // A copy would point into the other's text.
    TStringList(const TStringList&) = delete;
    TStringList& operator=(const TStringList&) = delete;

    std::size_t Count() const override;
    std::string_view Get(std::size_t Index) const override;
    TObject* GetObject(std::size_t Index) const override;

    // Empties the list, then appends Source's lines with their objects.
    void Assign(const TStrings& Source) override;
    // Appends Line, UTF-8 as Get gives it and without line break; anything
    // else is refused with std::invalid_argument.
    void Add(std::string_view Line, TObject* Object = nullptr);
    // Makes the lines of Text, cut by the editing area's rule, the whole
    // list, without objects. On text that is not UTF-8 (as Get gives it, or
    // strictly so if Forms refuses surrogates) the list stays empty and the
    // offset of the first bad byte is returned.
    std::optional<std::size_t> SetText(std::string Text, lindavo::SurrogateForms Forms = lindavo::SurrogateForms::Kept);
    // The same, reading Text where it is: the list points into it, so it
    // must neither change nor go while the list does.
    std::optional<std::size_t> SetTextView(std::string_view Text,
                                           lindavo::SurrogateForms Forms = lindavo::SurrogateForms::Kept);
    // The same for a text its owner may move while the list reads it: the
    // lines are read wherever Text says it stands.
    std::optional<std::size_t> SetTextView(const lindavo::MovingText& Text,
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

    // Swaps the entries at I and J, line and object together.
    void ExchangeItems(std::size_t I, std::size_t J);

private:
    // Where the lines of Text start, or the offset of its first bad byte.
    std::optional<std::size_t> ReadText(lindavo::SurrogateForms Forms);
    // Makes the text the list's own, ending with a line break, so that
    // lines can be added after it.
    void Own();
    std::string_view CurrentText() const { return Moving ? Moving->View() : Text; }

    const lindavo::LineCollation* Collation;
    // The list's own text.
    std::string Chars;
    // What the lines are in: Chars, a text read in place, or (when Moving
    // is set) the text Moving says, read in place.
    std::string_view Text;
    const lindavo::MovingText* Moving = nullptr;
    lindavo::LargeVector<std::uint32_t> Starts;
    // Empty while every object is empty, as it always is for "Trier";
    // otherwise one per entry.
    std::vector<TObject*> Objects;
    // The keys of the lines while Sort runs, exchanged along with them.
    lindavo::SortKeys* Keys = nullptr;
};
