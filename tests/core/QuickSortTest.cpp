/*
 * Tests QuickSort, which sees only positions. The Cmp callback compares the entries at two
 * positions with a three-way result, and Exch swaps them. A comparison budget from
 * ComparisonBudget bounds the procedure: it returns false once the budget runs out and heapsort
 * finishes the job. HostileRanks builds a list that drives the unbounded procedure quadratic. The
 * tests check that every list still ends in order within WorstCase, that helper threads leave
 * every entry exactly where one thread does, and that the hostile lines sort correctly in the real
 * line list.
 */
#include "HostileList.h"
#include "LineText.h"
#include "LineTextTesting.h"
#include "QuickSort.h"
#include "TStringList.h"
#include "TestCollations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <functional>
#include <numeric>
#include <random>
#include <vector>

namespace {

using lindavo::testing::HostileRanks;
using lindavo::testing::HostileText;
using lindavo::testing::RankLine;

// Comparisons counts every Cmp call. ProcedureAlone holds QuickSort's result, so it is false when
// the budget ran out.
struct SortRun {
    std::vector<std::size_t> Sorted;
    std::uint64_t Comparisons = 0;
    bool ProcedureAlone = false;
};

// Values is taken by value, so the callbacks permute this copy, which is then moved into the
// result.
SortRun SortCounting(std::vector<std::size_t> Values, std::uint64_t Budget)
{
    SortRun Result;
    auto Cmp = [&](std::ptrdiff_t X, std::ptrdiff_t Y) {
        ++Result.Comparisons;
        const std::size_t A = Values[static_cast<std::size_t>(X)];
        const std::size_t B = Values[static_cast<std::size_t>(Y)];
        return A < B ? -1 : (A > B ? 1 : 0);
    };
    auto Exch = [&](std::ptrdiff_t X, std::ptrdiff_t Y) {
        std::swap(Values[static_cast<std::size_t>(X)], Values[static_cast<std::size_t>(Y)]);
    };
    // The bounds are inclusive. The size is cast to ptrdiff_t before subtracting, so an empty list
    // gives -1 rather than a wrapped unsigned value.
    Result.ProcedureAlone = lindavo::QuickSort(0, static_cast<std::ptrdiff_t>(Values.size()) - 1, Cmp, Exch, Budget);
    Result.Sorted = std::move(Values);
    return Result;
}

// What heapsort may add after the budget ran out: the part being split when
// it did, then two comparisons per level for every line.
std::uint64_t WorstCase(std::size_t Count)
{
    // For Count = 1000, bit_width is 10, so at most 1000 + 2 × 1000 × 10 = 21000 comparisons may
    // come on top of the budget.
    return lindavo::ComparisonBudget(Count) + Count + 2 * Count * std::bit_width(Count);
}

TEST(HostileListTest, DrivesTheProcedureAloneQuadratic)
{
    constexpr std::size_t Count = 3000;
    const std::vector<std::size_t> Ranks = HostileRanks(Count);
    std::vector<std::size_t> Expected(Count);
    std::iota(Expected.begin(), Expected.end(), std::size_t{0});
    // UnboundedComparisons keeps heapsort out. For 3000 lines, at least 3000 × 3000 / 4 = 2250000
    // comparisons are required. Sorting to 0..Count-1 also proves the ranks form a permutation.
    const SortRun Pure = SortCounting(Ranks, lindavo::UnboundedComparisons);
    EXPECT_EQ(Pure.Sorted, Expected) << "the ranks are not a permutation";
    EXPECT_GE(Pure.Comparisons, Count * Count / 4);
}

class BoundedSortTest : public testing::TestWithParam<std::size_t> {};

TEST_P(BoundedSortTest, HostileListEndsInOrderWithinTheBound)
{
    const std::size_t Count = GetParam();
    const SortRun Bounded = SortCounting(HostileRanks(Count), lindavo::ComparisonBudget(Count));
    EXPECT_FALSE(Bounded.ProcedureAlone) << "the budget never ran out";
    EXPECT_TRUE(std::is_sorted(Bounded.Sorted.begin(), Bounded.Sorted.end()));
    EXPECT_LE(Bounded.Comparisons, WorstCase(Count));
}

INSTANTIATE_TEST_SUITE_P(Sizes, BoundedSortTest, testing::Values(1000, 10000));

// Lists users paste: the procedure alone orders them, the budget untouched,
// or, where it is itself quadratic (two sorted lists one after the other), the
// bound ends it in order. Equal values show any line lost or doubled.
struct ShapeCase {
    const char* Name;
    // Value maps an index and the list's count to the value at that index.
    std::function<std::size_t(std::size_t, std::size_t)> Value;
    bool ProcedureAlone;
};

class ListShapeTest : public testing::TestWithParam<ShapeCase> {};

TEST_P(ListShapeTest, OrdersWithinTheBound)
{
    constexpr std::size_t Count = 20000;
    std::vector<std::size_t> Values(Count);
    for (std::size_t I = 0; I < Count; ++I)
        Values[I] = GetParam().Value(I, Count);
    std::vector<std::size_t> Expected = Values;
    std::sort(Expected.begin(), Expected.end());
    // The std::sort copy above is the reference order.
    const SortRun Result = SortCounting(Values, lindavo::ComparisonBudget(Count));
    EXPECT_EQ(Result.Sorted, Expected);
    EXPECT_EQ(Result.ProcedureAlone, GetParam().ProcedureAlone);
    EXPECT_LE(Result.Comparisons, WorstCase(Count));
}

// Since 7919 is prime and 20000 = 2^5 × 5^4, I × 7919 % N visits each of 0..N-1 once.
// TwoSortedRuns holds 0..9999 twice.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ListShapeTest,
    testing::Values(ShapeCase{"Shuffled", [](std::size_t I, std::size_t N) { return I * 7919 % N; }, true},
                    ShapeCase{"Sorted", [](std::size_t I, std::size_t) { return I; }, true},
                    ShapeCase{"Reversed", [](std::size_t I, std::size_t N) { return N - I; }, true},
                    ShapeCase{"AllEqual", [](std::size_t, std::size_t) { return std::size_t{1}; }, true},
                    ShapeCase{"FewValues", [](std::size_t I, std::size_t) { return I % 7; }, true},
                    ShapeCase{"TwoSortedRuns", [](std::size_t I, std::size_t N) { return I % (N / 2); }, false}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// Where each entry ends, by its first position, with Helpers more threads.
std::vector<std::size_t> EndPlaces(const std::vector<std::size_t>& Values, std::uint64_t Budget, unsigned Helpers)
{
    // From[p] holds the first position of the entry now at p. Cmp reads values through From, so
    // only From moves and Values stays as given.
    std::vector<std::size_t> From(Values.size());
    std::iota(From.begin(), From.end(), std::size_t{0});
    auto Cmp = [&](std::ptrdiff_t X, std::ptrdiff_t Y) {
        const std::size_t A = Values[From[static_cast<std::size_t>(X)]];
        const std::size_t B = Values[From[static_cast<std::size_t>(Y)]];
        return A < B ? -1 : (A > B ? 1 : 0);
    };
    auto Exch = [&](std::ptrdiff_t X, std::ptrdiff_t Y) {
        std::swap(From[static_cast<std::size_t>(X)], From[static_cast<std::size_t>(Y)]);
    };
    // Helpers counts threads beyond the caller, so 0 sorts on the calling thread alone.
    lindavo::QuickSort(0, static_cast<std::ptrdiff_t>(Values.size()) - 1, Cmp, Exch, Budget, Helpers);
    return From;
}

struct SideBySideCase {
    const char* Name;
    // A plain function pointer, which the capture-free lambdas below convert to.
    std::vector<std::size_t> (*Values)();
};

class SideBySideTest : public testing::TestWithParam<SideBySideCase> {};

// Parts ordered side by side end exactly as ordered one after the other,
// equal values included (the procedure moves them too).
TEST_P(SideBySideTest, EndsAsTheProcedureOnOneThread)
{
    const std::vector<std::size_t> Values = GetParam().Values();
    const std::uint64_t Budget = lindavo::ComparisonBudget(Values.size());
    // The placement with no helper threads is the reference for the runs with one and with three
    // helpers.
    const std::vector<std::size_t> OneThread = EndPlaces(Values, Budget, 0);
    for (const unsigned Helpers : {1U, 3U})
        EXPECT_EQ(EndPlaces(Values, Budget, Helpers), OneThread) << Helpers << " more threads";
}

INSTANTIATE_TEST_SUITE_P(Lists, SideBySideTest,
                         testing::Values(SideBySideCase{"ShuffledWithManyEqual",
                                                        [] {
                                                            // There are 200000 values drawn from 0..999, about
                                                            // 200 of each, so equal values must land in the same
                                                            // places too.
                                                            std::vector<std::size_t> V(200000);
                                                            std::mt19937 Random(9);
                                                            for (std::size_t& X : V)
                                                                X = Random() % 1000;
                                                            return V;
                                                        }},
                                         SideBySideCase{"Shuffled",
                                                        [] {
                                                            std::vector<std::size_t> V(200000);
                                                            std::iota(V.begin(), V.end(), std::size_t{0});
                                                            std::shuffle(V.begin(), V.end(), std::mt19937(10));
                                                            return V;
                                                        }}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// Two hostile lists split apart by the first pass (the middle value between
// them) are ordered side by side; each spends its share of the budget and
// still ends in order.
TEST(SideBySideHostileTest, EndsInOrder)
{
    constexpr std::size_t Half = 25000;
    std::vector<std::size_t> Values = HostileRanks(Half);
    Values.push_back(Half);
    for (const std::size_t Rank : HostileRanks(Half))
        Values.push_back(Half + 1 + Rank);
    const std::vector<std::size_t> From = EndPlaces(Values, lindavo::ComparisonBudget(Values.size()), 1);
    for (std::size_t I = 0; I < Values.size(); ++I)
        ASSERT_EQ(Values[From[I]], I);
}

// The real list with the real order: the hostile lines come out in rank order.
TEST(HostileListTest, SortsCorrectlyInTheLineList)
{
    // RankLine gives the line of each rank, and the expected text joins them in rank order, each
    // followed by CR LF, for both collations.
    constexpr std::size_t Count = 5000;
    std::u16string Expected;
    for (std::size_t Rank = 0; Rank < Count; ++Rank) {
        Expected += RankLine(Rank, Count);
        Expected += u"\r\n";
    }
    for (const lindavo::LineCollation* Collation : {&French(), &English()})
        EXPECT_TRUE(lindavo::SortedText(HostileText(Count), *Collation) == Expected);
}

} // namespace
