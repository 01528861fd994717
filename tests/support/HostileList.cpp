#include "HostileList.h"

#include "QuickSort.h"

#include <numeric>
#include <utility>

namespace lindavo::testing {

std::vector<std::size_t> HostileRanks(std::size_t Count)
{
    const std::size_t Gas = Count;
    std::vector<std::size_t> Rank(Count, Gas);
    // Which line stands at each position; line K starts at position K.
    std::vector<std::size_t> At(Count);
    std::iota(At.begin(), At.end(), std::size_t{0});
    std::size_t Solid = 0;
    std::size_t Candidate = 0;
    auto Cmp = [&](std::ptrdiff_t X, std::ptrdiff_t Y) {
        const std::size_t A = At[static_cast<std::size_t>(X)];
        const std::size_t B = At[static_cast<std::size_t>(Y)];
        if (A == B)
            return 0;
        // Two undecided lines: the one that is not the pivot candidate gets
        // the next rank, so the candidate stays above it.
        if (Rank[A] == Gas && Rank[B] == Gas)
            Rank[A == Candidate ? A : B] = Solid++;
        if (Rank[A] == Gas)
            Candidate = A;
        else if (Rank[B] == Gas)
            Candidate = B;
        return Rank[A] < Rank[B] ? -1 : (Rank[A] > Rank[B] ? 1 : 0);
    };
    auto Exch = [&](std::ptrdiff_t X, std::ptrdiff_t Y) {
        std::swap(At[static_cast<std::size_t>(X)], At[static_cast<std::size_t>(Y)]);
    };
    if (Count > 1)
        QuickSort(0, static_cast<std::ptrdiff_t>(Count) - 1, Cmp, Exch, UnboundedComparisons);
    // Lines never forced keep the top ranks, in any order.
    for (std::size_t& R : Rank) {
        if (R == Gas)
            R = Solid++;
    }
    return Rank;
}

std::u16string RankLine(std::size_t Rank, std::size_t Count)
{
    std::size_t Width = 1;
    for (std::size_t Span = 26; Span < Count; Span *= 26)
        ++Width;
    std::u16string Line(Width, u'a');
    for (std::size_t K = Width; K-- > 0; Rank /= 26)
        Line[K] = static_cast<char16_t>(u'a' + Rank % 26);
    return Line;
}

std::u16string HostileText(std::size_t Count)
{
    std::u16string Text;
    for (std::size_t Rank : HostileRanks(Count)) {
        Text += RankLine(Rank, Count);
        Text += u"\r\n";
    }
    return Text;
}

} // namespace lindavo::testing
