#pragma once

#include "LargeBuffers.h"
#include "LineCollation.h"
#include "SortKeys.h"
#include "TStringList.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace lindavo {

// The lines of a list in a stable order: by their sort keys, and lines with
// equal keys in the list's order. The same lines give the same result in
// whatever order the equal ones came, within the list or over several lists
// merged by their keys (RunMerge), which is what a text too large to sort
// in one piece needs. The list stays as it is and must outlive this.
class OrderedRun {
public:
    // With Reverse, keys order from the last; equal lines still keep the
    // list's order.
    OrderedRun(const TStringList& List, const LineCollation& Collation, bool Reverse);

    std::size_t Count() const { return Order.size(); }
    // The line at place K of the order.
    std::string_view Line(std::size_t K) const { return List.Get(Order[K]); }
    // Appends the key of that line to Out.
    void AppendKey(std::size_t K, std::vector<std::uint8_t>& Out) const { Keys.AppendKey(K, Out); }
    // Whether the lines at places K − 1 and K are equal for the order.
    bool SameAsPrevious(std::size_t K) const { return Keys.Compare(K - 1, K) == 0; }

private:
    const TStringList& List;
    SortKeys Keys;
    // Where each place's line is in the list; the keys move along.
    LargeVector<std::uint32_t> Order;
};

} // namespace lindavo
