#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <limits>
#include <thread>

namespace lindavo {

// How many comparisons the list's procedure may make on Count entries before
// the rest is ordered by heapsort: far more than any ordinary list needs (about
// 1.4 n log2 n on a shuffled list), far less than a list built against the
// middle pivot makes it spend (n² / 4).
constexpr std::uint64_t ComparisonBudget(std::size_t Count)
{
    const std::uint64_t N = Count;
    return 4 * N * static_cast<std::uint64_t>(std::bit_width(N)) + 64;
}

// No bound: the procedure alone, whatever a list costs it.
inline constexpr std::uint64_t UnboundedComparisons = std::numeric_limits<std::uint64_t>::max();

// The smallest part worth ordering on a thread of its own.
inline constexpr std::ptrdiff_t MinPartPerThread = 20000;

namespace detail {

// Orders L..R by heapsort through the same Compare and Exchange, so that a
// list that exhausted the budget still ends in order in O(n log n).
template <class Compare, class Exchange>
void HeapSort(std::ptrdiff_t L, std::ptrdiff_t R, Compare& Cmp, Exchange& Exch)
{
    const std::ptrdiff_t N = R - L + 1;
    auto SiftDown = [&](std::ptrdiff_t Root, std::ptrdiff_t Size) {
        for (;;) {
            std::ptrdiff_t Child = 2 * Root + 1;
            if (Child >= Size)
                return;
            if (Child + 1 < Size && Cmp(L + Child, L + Child + 1) < 0)
                ++Child;
            if (Cmp(L + Root, L + Child) >= 0)
                return;
            Exch(L + Root, L + Child);
            Root = Child;
        }
    };
    for (std::ptrdiff_t Root = N / 2 - 1; Root >= 0; --Root)
        SiftDown(Root, N);
    for (std::ptrdiff_t End = N - 1; End > 0; --End) {
        Exch(L, L + End);
        SiftDown(0, End);
    }
}

template <class Compare, class Exchange>
void BoundedQuickSort(std::ptrdiff_t L, std::ptrdiff_t R, Compare& Cmp, Exchange& Exch, std::uint64_t& Left,
                      bool& FellBack, unsigned Helpers)
{
    // Every comparison of the procedure is paid for; once the budget is
    // spent, each part still to order is heapsorted instead.
    auto Counted = [&](std::ptrdiff_t X, std::ptrdiff_t Y) {
        if (Left != 0)
            --Left;
        return Cmp(X, Y);
    };
    while (L < R) {
        if (Left == 0) {
            FellBack = true;
            HeapSort(L, R, Cmp, Exch);
            return;
        }
        if (R - L == 1) {
            if (Counted(L, R) > 0)
                Exch(L, R);
            return;
        }
        std::ptrdiff_t I = L;
        std::ptrdiff_t J = R;
        std::ptrdiff_t P = L + (R - L) / 2;
        do {
            while (Counted(I, P) < 0)
                ++I;
            while (Counted(J, P) > 0)
                --J;
            if (I <= J) {
                if (I != J)
                    Exch(I, J);
                if (P == I)
                    P = J;
                else if (P == J)
                    P = I;
                ++I;
                --J;
            }
        } while (I <= J);
        // The shorter part is ordered by a nested call, the longer one by
        // this loop.
        std::ptrdiff_t NestedL = L;
        std::ptrdiff_t NestedR = J;
        if (J - L > R - I) {
            NestedL = I;
            NestedR = R;
            R = J;
        } else {
            L = I;
        }
        if (NestedL >= NestedR)
            continue;
        if (Helpers == 0 || NestedR - NestedL + 1 < MinPartPerThread) {
            BoundedQuickSort(NestedL, NestedR, Cmp, Exch, Left, FellBack, 0);
            continue;
        }
        // The two parts hold different entries, so they are ordered side by
        // side, the nested one on a thread of its own. It gets a share of the
        // budget fixed beforehand, as much as a whole list of its size: an
        // ordinary list spends neither share, and ends exactly as ordered
        // one part after the other.
        std::uint64_t Share = std::min(Left, ComparisonBudget(static_cast<std::size_t>(NestedR - NestedL + 1)));
        Left -= Share;
        const unsigned NestedHelpers = (Helpers - 1) / 2;
        bool NestedFellBack = false;
        std::exception_ptr Failure;
        {
            std::jthread Helper([&, NestedL, NestedR] {
                try {
                    BoundedQuickSort(NestedL, NestedR, Cmp, Exch, Share, NestedFellBack, NestedHelpers);
                } catch (...) {
                    Failure = std::current_exception();
                }
            });
            BoundedQuickSort(L, R, Cmp, Exch, Left, FellBack, Helpers - 1 - NestedHelpers);
        }
        if (Failure)
            std::rethrow_exception(Failure);
        FellBack = FellBack || NestedFellBack;
        return;
    }
}

} // namespace detail

// The list's ordering procedure over positions L..R. Compare(X, Y) compares the
// lines now at X and Y; Exchange(X, Y) swaps two entries. The pivot is a
// position that follows its line when it moves, and equal lines are exchanged
// too, so the order of equal lines is part of the result: every caller must go
// through this one procedure. Only the shorter part recurses.
//
// Its work is bounded by Budget comparisons: a list built against the middle
// pivot would otherwise take quadratic time. Past the budget the parts still
// unordered are heapsorted, which orders them just as well; only lines that
// compare equal may then end in another order than the procedure alone gives.
// Returns true when the procedure alone ordered the list.
//
// With Helpers, up to that many more threads order large parts side by side;
// Compare and Exchange are then called from several threads at once, on
// different entries.
template <class Compare, class Exchange>
bool QuickSort(std::ptrdiff_t L, std::ptrdiff_t R, Compare& Cmp, Exchange& Exch, std::uint64_t Budget,
               unsigned Helpers = 0)
{
    bool FellBack = false;
    detail::BoundedQuickSort(L, R, Cmp, Exch, Budget, FellBack, Helpers);
    return !FellBack;
}

// The same with the budget for the entries ordered.
template <class Compare, class Exchange>
bool QuickSort(std::ptrdiff_t L, std::ptrdiff_t R, Compare& Cmp, Exchange& Exch)
{
    return QuickSort(L, R, Cmp, Exch, R > L ? ComparisonBudget(static_cast<std::size_t>(R - L + 1)) : 0);
}

} // namespace lindavo
