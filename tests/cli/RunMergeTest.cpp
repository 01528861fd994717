// A text sorted in pieces whose runs are merged comes out as the same text
// sorted whole in a stable order: equal lines in the order they came.
#include "OrderedRun.h"
#include "RunMerge.h"
#include "TStringList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

const lindavo::LineCollation& Collation()
{
    return lindavo::LineCollation::User();
}

std::string Joined(const Lines& Text, std::size_t Begin, std::size_t End)
{
    std::string Out;
    for (std::size_t I = Begin; I < End; ++I)
        Out.append(Text[I]).append("\n");
    return Out;
}

Lines SortedWhole(const Lines& Text, bool Reverse)
{
    const std::string Bytes = Joined(Text, 0, Text.size());
    TStringList List(Collation());
    List.SetTextView(Bytes);
    const lindavo::OrderedRun Ordered(List, Collation(), Reverse);
    Lines Out;
    for (std::size_t K = 0; K < Ordered.Count(); ++K)
        Out.emplace_back(Ordered.Line(K));
    return Out;
}

// A run read a few bytes at a time, so that records span many reads.
lindavo::RunReader Reader(const std::string& Run, std::size_t Step)
{
    return lindavo::RunReader([&Run, Step, At = std::size_t{0}](char* Into, std::size_t Room) mutable {
        const std::size_t Got = std::min({Room, Step, Run.size() - At});
        std::copy_n(Run.data() + At, Got, Into);
        At += Got;
        return Got;
    });
}

Lines SortedInPieces(const Lines& Text, std::size_t PieceLines, bool Reverse, std::size_t Step)
{
    std::vector<std::string> Runs;
    for (std::size_t Begin = 0; Begin < Text.size(); Begin += PieceLines) {
        const std::string Bytes = Joined(Text, Begin, std::min(Text.size(), Begin + PieceLines));
        TStringList List(Collation());
        List.SetTextView(Bytes);
        const lindavo::OrderedRun Ordered(List, Collation(), Reverse);
        std::string& Run = Runs.emplace_back();
        std::vector<std::uint8_t> Key;
        for (std::size_t K = 0; K < Ordered.Count(); ++K) {
            Key.clear();
            Ordered.AppendKey(K, Key);
            lindavo::AppendRecord(Run, Key, Ordered.Line(K));
        }
    }
    std::vector<lindavo::RunReader> Readers;
    for (const std::string& Run : Runs)
        Readers.push_back(Reader(Run, Step));
    Lines Out;
    lindavo::MergeRuns(Readers, Reverse,
                       [&](std::span<const std::uint8_t>, std::string_view Line) { Out.emplace_back(Line); });
    return Out;
}

struct PieceCase {
    const char* Name;
    std::size_t PieceLines;
    bool Reverse;
    // The most a run's reader gets at once.
    std::size_t Step;
};

class RunMergeTest : public testing::TestWithParam<PieceCase> {};

TEST_P(RunMergeTest, GivesTheStableOrderOfTheWholeText)
{
    // Equal lines (case, ligature) far apart, an empty line, word marks, and
    // a line longer than a reader's buffer.
    const Lines Text = {"Paris", "b", "paris", "a",    "PARIS", "côte", "cote", "Côte",
                        "",      "b", "co-op", "coop", "œuf",   "A",    "oeuf", std::string(300'000, 'z'),
                        "paris", "B", "Œuf",   "a"};
    const PieceCase& C = GetParam();
    const Lines Whole = SortedWhole(Text, C.Reverse);
    EXPECT_EQ(SortedInPieces(Text, C.PieceLines, C.Reverse, C.Step), Whole);
    // Equal lines keep the order they came in.
    const auto Paris = std::find(Whole.begin(), Whole.end(), "Paris");
    ASSERT_LE(Paris + 4, Whole.end());
    EXPECT_EQ(Lines(Paris, Paris + 4), (Lines{"Paris", "paris", "PARIS", "paris"}));
}

INSTANTIATE_TEST_SUITE_P(Pieces, RunMergeTest,
                         testing::Values(PieceCase{"OneLineEach", 1, false, 1 << 20},
                                         PieceCase{"ThreeLines", 3, false, 5},
                                         PieceCase{"ThreeLinesReverse", 3, true, 5},
                                         PieceCase{"SevenLinesByteByByte", 7, false, 1},
                                         PieceCase{"OnePiece", 100, true, 1 << 20}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// A run cut inside a record is refused, whichever part is missing.
TEST(RunReaderTest, RefusesACutRecord)
{
    std::string Run;
    const std::vector<std::uint8_t> Key = {1, 2, 3};
    lindavo::AppendRecord(Run, Key, "ligne");
    lindavo::AppendRecord(Run, Key, "suivante");
    const std::size_t Whole = Run.size();
    for (const std::size_t Cut : {Whole - 1, Whole - 9, Whole - 12}) {
        const std::string Part = Run.substr(0, Cut);
        lindavo::RunReader Read = Reader(Part, 1 << 20);
        ASSERT_TRUE(Read.Next());
        EXPECT_EQ(Read.Line(), "ligne");
        EXPECT_THROW(Read.Next(), std::runtime_error) << Cut;
    }
}

} // namespace
