/*
 * Orders a list's line positions by their collation keys through QuickSort. Each exchange swaps
 * keys and positions together, so every place's key stays with its line.
 */
#include "OrderedRun.h"

#include "QuickSort.h"
#include "SortFilterUtf8.h"

#include <algorithm>
#include <numeric>
#include <thread>
#include <utility>

namespace lindavo {

OrderedRun::OrderedRun(const TStringList& List, const LineCollation& Collation, bool Reverse)
    : List(List)
    , Keys(
          List.Count(), [&List](std::size_t I) { return DecodedLine(List.Get(I)); }, Collation)
    , Order(List.Count())
{
    std::iota(Order.begin(), Order.end(), std::uint32_t{0});
    if (Order.size() < 2)
        return;
    // Places tell equal lines apart, so the order is total and the
    // procedure's choices leave no trace in it.
    auto Cmp = [&](std::ptrdiff_t I, std::ptrdiff_t J) {
        const int ByKey = Keys.Compare(static_cast<std::size_t>(I), static_cast<std::size_t>(J));
        if (ByKey != 0)
            return Reverse ? -ByKey : ByKey;
        // Order still holds list positions here, so tied keys fall back to the list's order, even
        // with Reverse.
        return Order[I] < Order[J] ? -1 : (Order[I] > Order[J] ? 1 : 0);
    };
    auto Exch = [&](std::ptrdiff_t I, std::ptrdiff_t J) {
        Keys.Exchange(static_cast<std::size_t>(I), static_cast<std::size_t>(J));
        std::swap(Order[I], Order[J]);
    };
    // One helper thread fewer than the hardware reports, since the calling thread sorts too; 0
    // when it reports none.
    const unsigned Helpers = std::max(1U, std::thread::hardware_concurrency()) - 1;
    QuickSort(0, static_cast<std::ptrdiff_t>(Order.size()) - 1, Cmp, Exch, ComparisonBudget(Order.size()), Helpers);
}

} // namespace lindavo
