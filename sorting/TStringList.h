#pragma once

#include "LineCollation.h"
#include "QuickSort.h"
#include "SortKeys.h"
#include "TStrings.h"

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The line list behind "Trier": lines with an object reference each, ordered
// alphabetically (letter case ignored) for the user's locale on request. Any
// number of equal lines is accepted.
class TStringList final : public TStrings {
public:
    // Orders lines with the user's locale.
    TStringList();
    // Orders lines with Collation, which must outlive the list.
    explicit TStringList(const lindavo::LineCollation& Collation);

    std::size_t Count() const override;
    std::u16string_view Get(std::size_t Index) const override;
    TObject* GetObject(std::size_t Index) const override;

    // Empties the list, then appends Source's lines with their objects.
    void Assign(const TStrings& Source) override;
    void Add(std::u16string_view Line, TObject* Object = nullptr);
    // Empties the list and gives its memory back.
    void Clear();

    // Room for LineCount more lines of CharCount code units in all, so that
    // filling a large list takes no more memory than it holds.
    void Reserve(std::size_t LineCount, std::size_t CharCount);

    // Orders the whole list through CustomSort with CompareStrings' order.
    void Sort();

    // Runs QuickSort over the whole list with Compare(List, Index1, Index2)
    // giving the order; does nothing for fewer than two lines.
    template <class Compare>
        requires std::invocable<Compare&, const TStringList&, std::size_t, std::size_t>
    void CustomSort(Compare SortCompare)
    {
        if (Count() < 2)
            return;
        auto Cmp = [&](std::ptrdiff_t I, std::ptrdiff_t J) {
            return SortCompare(*this, static_cast<std::size_t>(I), static_cast<std::size_t>(J));
        };
        auto Exch = [this](std::ptrdiff_t I, std::ptrdiff_t J) {
            ExchangeItems(static_cast<std::size_t>(I), static_cast<std::size_t>(J));
        };
        lindavo::QuickSort(0, static_cast<std::ptrdiff_t>(Count()) - 1, Cmp, Exch);
    }

    // −1, 0 or +1: the list's alphabetical order of two lines.
    int CompareStrings(std::u16string_view S1, std::u16string_view S2) const;

    // Swaps the entries at I and J, line and object together.
    void ExchangeItems(std::size_t I, std::size_t J);

private:
    // 8 bytes a line, as a list may hold millions of short lines; the
    // character store is therefore kept below 4 Gi code units.
    struct Entry {
        std::uint32_t Offset;
        std::uint32_t Length;
    };

    const lindavo::LineCollation* Collation;
    // Every line's code units; entries point into it.
    std::u16string Chars;
    std::vector<Entry> Entries;
    // Empty while every object is empty, as it always is for "Trier";
    // otherwise one per entry.
    std::vector<TObject*> Objects;
    // The keys of the lines while Sort runs, exchanged along with them.
    lindavo::SortKeys* Keys = nullptr;
};
