#pragma once

#include <cstddef>

namespace lindavo {

// The list's ordering procedure over positions L..R. Compare(X, Y) compares the
// lines now at X and Y; Exchange(X, Y) swaps two entries. The pivot is a
// position that follows its line when it moves, and equal lines are exchanged
// too, so the order of equal lines is part of the result: every caller must go
// through this one procedure. Only the shorter part recurses.
template <class Compare, class Exchange>
void QuickSort(std::ptrdiff_t L, std::ptrdiff_t R, Compare& Cmp, Exchange& Exch)
{
    while (L < R) {
        if (R - L == 1) {
            if (Cmp(L, R) > 0)
                Exch(L, R);
            return;
        }
        std::ptrdiff_t I = L;
        std::ptrdiff_t J = R;
        std::ptrdiff_t P = L + (R - L) / 2;
        do {
            while (Cmp(I, P) < 0)
                ++I;
            while (Cmp(J, P) > 0)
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
        if (J - L > R - I) {
            if (I < R)
                QuickSort(I, R, Cmp, Exch);
            R = J;
        } else {
            if (L < J)
                QuickSort(L, J, Cmp, Exch);
            L = I;
        }
    }
}

} // namespace lindavo
