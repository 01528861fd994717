// Read + sort + write of Debian's French word list, shuffled with a fixed
// seed and joined with CR LF, the way "Trier" gets it from the editing area.
#include "LineText.h"
#include "QuickSort.h"
#include "SortFilterUtf8.h"
#include "TStringList.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>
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
    static const std::u16string Text = [] {
        std::ifstream File("/usr/share/dict/french", std::ios::binary);
        const std::string Bytes((std::istreambuf_iterator<char>(File)), std::istreambuf_iterator<char>());
        const lindavo::Utf8Decoded Words = lindavo::DecodeUtf8(Bytes);
        if (Bytes.empty() || Words.InvalidAt)
            throw std::runtime_error("/usr/share/dict/french missing or not UTF-8 (install wfrench)");
        std::vector<std::u16string_view> Lines = lindavo::ReadLines(Words.Text);
        std::shuffle(Lines.begin(), Lines.end(), std::mt19937(20261215));
        std::u16string Joined;
        for (std::u16string_view Line : Lines) {
            Joined += Line;
            Joined += u"\r\n";
        }
        return Joined;
    }();
    return Text;
}

// The same procedure, with the collator asked at every comparison.
std::u16string SortedTextCollatorPerComparison(std::u16string_view Text, const LineCollation& Collation)
{
    TStringList List(Collation);
    lindavo::AddLines(List, Text);
    List.CustomSort([](const TStringList& L, std::size_t I, std::size_t J) {
        return L.CompareStrings(L.Get(I), L.Get(J));
    });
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

} // namespace

BENCHMARK(BM_SortedTextWithKeys)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortedTextCollatorPerComparison)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortKeysOnly)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
