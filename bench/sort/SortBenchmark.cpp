// Read + sort + write of Debian's French word list, shuffled with a fixed
// seed and joined with CR LF, the way "Trier" gets it from the editing area.
#include "LineText.h"
#include "LineTextTesting.h"
#include "QuickSort.h"
#include "SortFilterUtf8.h"
#include "TStringList.h"
#include "HostileList.h"
#include "WordLists.h"

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

using lindavo::LineCollation;

const LineCollation& French()
{
    static const LineCollation Collation("fr_FR");
    return Collation;
}

const std::u16string& ShuffledFrenchWords()
{
    static const std::u16string Text = lindavo::testing::ShuffledWordList("/usr/share/dict/french", 20261215);
    return Text;
}

// The same procedure, with the collator asked at every comparison.
std::u16string SortedTextCollatorPerComparison(std::u16string_view Text, const LineCollation& Collation)
{
    TStringList List(Collation);
    lindavo::SetLines(List, Text);
    List.CustomSort(
        [](const TStringList& L, std::size_t I, std::size_t J) { return L.CompareStrings(L.Get(I), L.Get(J)); });
    return lindavo::WriteLines(List);
}

void SetCounters(benchmark::State& State, const std::u16string& Text)
{
    State.counters["lines"] = static_cast<double>(lindavo::ReadLines(Text).size());
    State.SetBytesProcessed(static_cast<std::int64_t>(State.iterations() * Text.size() * sizeof(char16_t)));
}

void BM_SortedTextWithKeys(benchmark::State& State)
{
    const std::u16string& Text = ShuffledFrenchWords();
    for (auto _ : State)
        benchmark::DoNotOptimize(lindavo::SortedText(Text, French()));
    SetCounters(State, Text);
}

void BM_SortedTextCollatorPerComparison(benchmark::State& State)
{
    const std::u16string& Text = ShuffledFrenchWords();
    // Both ways give the very same text, equal lines included.
    if (SortedTextCollatorPerComparison(Text, French()) != lindavo::SortedText(Text, French())) {
        State.SkipWithError("the two sorts disagree");
        return;
    }
    for (auto _ : State)
        benchmark::DoNotOptimize(SortedTextCollatorPerComparison(Text, French()));
    SetCounters(State, Text);
}

// The part of the key-based sort spent computing keys.
void BM_SortKeysOnly(benchmark::State& State)
{
    const std::u16string& Text = ShuffledFrenchWords();
    const std::vector<std::u16string_view> Lines = lindavo::ReadLines(Text);
    std::vector<std::uint8_t> Keys;
    for (auto _ : State) {
        Keys.clear();
        for (std::u16string_view Line : Lines)
            French().AppendKey(Line, Keys);
        benchmark::DoNotOptimize(Keys.data());
    }
    State.counters["key bytes per line"] = static_cast<double>(Keys.size()) / static_cast<double>(Lines.size());
}

// Hostile list against shuffled French words of the same count: the bound
// keeps the hostile list near the shuffled one's time. Arguments: lines, and
// 1 for the bounded sort of the list, 0 for the procedure alone.
std::u16string FirstLines(const std::u16string& Text, std::size_t Count)
{
    std::size_t End = 0;
    for (std::size_t Line = 0; Line < Count && End < Text.size(); ++Line)
        End = Text.find(u"\r\n", End) + 2;
    return Text.substr(0, End);
}

// One thread and one key per line, so that only the bound differs.
std::u16string SortedTextByKeys(std::u16string_view Text, const LineCollation& Collation, bool Bounded)
{
    TStringList List(Collation);
    lindavo::SetLines(List, Text);
    std::vector<std::vector<std::uint8_t>> Keys(List.Count());
    std::u16string Line;
    for (std::size_t I = 0; I < List.Count(); ++I) {
        Line.clear();
        lindavo::AppendDecodedUtf8(List.Get(I), Line);
        Collation.AppendKey(Line, Keys[I]);
    }
    auto Cmp = [&](std::ptrdiff_t I, std::ptrdiff_t J) {
        const auto& A = Keys[static_cast<std::size_t>(I)];
        const auto& B = Keys[static_cast<std::size_t>(J)];
        return LineCollation::CompareKeys(A.data(), A.size(), B.data(), B.size());
    };
    auto Exch = [&](std::ptrdiff_t I, std::ptrdiff_t J) {
        List.ExchangeItems(static_cast<std::size_t>(I), static_cast<std::size_t>(J));
        std::swap(Keys[static_cast<std::size_t>(I)], Keys[static_cast<std::size_t>(J)]);
    };
    lindavo::QuickSort(0, static_cast<std::ptrdiff_t>(List.Count()) - 1, Cmp, Exch,
                       Bounded ? lindavo::ComparisonBudget(List.Count()) : lindavo::UnboundedComparisons);
    return lindavo::WriteLines(List);
}

void BM_HostileList(benchmark::State& State)
{
    const auto Count = static_cast<std::size_t>(State.range(0));
    // Built once per size: the adversary's own run is quadratic.
    static std::map<std::size_t, std::u16string> Built;
    auto Found = Built.find(Count);
    if (Found == Built.end())
        Found = Built.emplace(Count, lindavo::testing::HostileText(Count)).first;
    const std::u16string& Text = Found->second;
    for (auto _ : State)
        benchmark::DoNotOptimize(SortedTextByKeys(Text, French(), State.range(1) != 0));
    SetCounters(State, Text);
}

void BM_ShuffledList(benchmark::State& State)
{
    const std::u16string Text = FirstLines(ShuffledFrenchWords(), static_cast<std::size_t>(State.range(0)));
    for (auto _ : State)
        benchmark::DoNotOptimize(SortedTextByKeys(Text, French(), State.range(1) != 0));
    SetCounters(State, Text);
}

// One key of a line of N words joined by hyphens and apostrophes ("l'a-l'a-…"):
// the time should grow with N, not with its square.
void BM_KeyOfLineOfWordMarks(benchmark::State& State)
{
    std::u16string Line;
    for (std::int64_t Word = 0; Word < State.range(0); ++Word)
        Line += u"l'a-";
    std::vector<std::uint8_t> Key;
    for (auto _ : State) {
        Key.clear();
        French().AppendKey(Line, Key);
        benchmark::DoNotOptimize(Key.data());
    }
    State.SetBytesProcessed(static_cast<std::int64_t>(State.iterations() * Line.size() * sizeof(char16_t)));
}

void ListSizes(benchmark::internal::Benchmark* Bench)
{
    for (std::int64_t Bounded : {0, 1}) {
        for (std::int64_t Lines : {10000, 20000, 40000, 100000, 346205})
            Bench->Args({Lines, Bounded});
    }
    Bench->ArgNames({"lines", "bounded"})->Unit(benchmark::kMillisecond)->Iterations(1);
}

} // namespace

BENCHMARK(BM_ShuffledList)->Apply(ListSizes);
BENCHMARK(BM_HostileList)->Apply(ListSizes);
BENCHMARK(BM_SortedTextWithKeys)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortedTextCollatorPerComparison)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortKeysOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KeyOfLineOfWordMarks)->Arg(1000)->Arg(4000)->Arg(16000)->Arg(64000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
