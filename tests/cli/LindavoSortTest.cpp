#include "LindavoSortRun.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

struct FilterCase {
    const char* Name;
    std::string Input;
    std::string Output;
};

class LindavoSortFilterTest : public LindavoSortTest, public testing::WithParamInterface<FilterCase> {};

TEST_P(LindavoSortFilterTest, WritesTheSortedText)
{
    const Outcome Result = Run(GetParam().Input);
    EXPECT_EQ(Result.Status, 0) << Result.Err;
    EXPECT_EQ(Result.Out, GetParam().Output);
    EXPECT_EQ(Result.Err, "");
}

INSTANTIATE_TEST_SUITE_P(Texts, LindavoSortFilterTest, testing::Values(
    FilterCase {"List", "pomme\r\nPoire\r\nabricot\r\nPomme\r\nbanane\r\n",
                "abricot\r\nbanane\r\nPoire\r\nPomme\r\npomme\r\n"},
    FilterCase {"Empty", "", ""},
    FilterCase {"NoFinalBreak", "banana", "banana\r\n"},
    FilterCase {"OnlyBreak", "\r\n", "\r\n"},
    FilterCase {"MixedBreaks", "d\nc\rb\r\na\n\r", "\r\na\r\nb\r\nc\r\nd\r\n"},
    FilterCase {"EmptyLinesKept", "b\r\n\r\na\r\n\r\n\r\n", "\r\n\r\n\r\na\r\nb\r\n"},
    FilterCase {"FrenchAccents", "côté\ncoté\ncôte\ncote\n", "cote\r\ncôte\r\ncoté\r\ncôté\r\n"},
    FilterCase {"WordMarks", "porter\nporte-monnaie\nportefeuille\n", "portefeuille\r\nporte-monnaie\r\nporter\r\n"},
    FilterCase {"EqualLinesReverse", "Paris\r\nparis\r\nPARIS", "PARIS\r\nparis\r\nParis\r\n"},
    FilterCase {"NulAndAstral", std::string("b\0x\n\xF0\x9F\x98\x80\na\n", 10), NulAndAstralSorted},
    // A byte-order mark stays at the very start; the lines sort without it.
    FilterCase {"ByteOrderMark", "\xEF\xBB\xBFpomme\r\nabricot\r\nbanane", "\xEF\xBB\xBF" "abricot\r\nbanane\r\npomme\r\n"},
    FilterCase {"ByteOrderMarkOnly", "\xEF\xBB\xBF", "\xEF\xBB\xBF"},
    FilterCase {"ByteOrderMarkAndEmptyLine", "\xEF\xBB\xBF\r\n", "\xEF\xBB\xBF\r\n"},
    FilterCase {"ByteOrderMarkBeforeEmptyLines", "\xEF\xBB\xBF\nb\n\na\n", "\xEF\xBB\xBF\r\n\r\na\r\nb\r\n"}),
    [](const auto& Info) { return std::string(Info.param.Name); });

struct InvalidCase {
    const char* Name;
    std::string Input;
    std::size_t Offset;
};

class LindavoSortInvalidTest : public LindavoSortTest, public testing::WithParamInterface<InvalidCase> {};

TEST_P(LindavoSortInvalidTest, RefusesAndNamesTheOffset)
{
    const Outcome Result = Run(GetParam().Input);
    EXPECT_EQ(Result.Status, 1);
    EXPECT_EQ(Result.Out, "");
    EXPECT_EQ(Result.Err, "lindavo-sort : entrée UTF-8 invalide à l'octet " + std::to_string(GetParam().Offset) + "\n");
}

INSTANTIATE_TEST_SUITE_P(Inputs, LindavoSortInvalidTest, testing::Values(
    InvalidCase {"Latin1", "caf\xE9\r\nthé\r\n", 3},
    InvalidCase {"Overlong", "a\r\n\xC0\xAF", 3},
    InvalidCase {"Surrogate", "ok\r\n\xED\xA0\x80", 4},
    InvalidCase {"CutOff", "fin\xE2\x82", 3},
    // Offsets count the byte-order mark too.
    InvalidCase {"AfterByteOrderMark", "\xEF\xBB\xBF" "caf\xE9", 6},
    // Far into a large input, after valid text.
    InvalidCase {"Late", std::string(3'000'000, 'a') + "\xFF", 3'000'000}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(LindavoSortTest, AnswersHelpAndVersion)
{
    const Outcome Help = Run("", "--help");
    EXPECT_EQ(Help.Status, 0);
    EXPECT_NE(Help.Out.find("Utilisation : lindavo-sort"), std::string::npos);
    const Outcome Version = Run("", "--version");
    EXPECT_EQ(Version.Status, 0);
    EXPECT_EQ(Version.Out, "lindavo-sort " LINDAVO_VERSION "\n");
}

TEST_F(LindavoSortTest, RefusesOtherArguments)
{
    for (const char* Args : {"-r", "--reverse", "fichier.txt", "--help --version"}) {
        const Outcome Result = Run("b\na\n", Args);
        EXPECT_EQ(Result.Status, 2) << Args;
        EXPECT_EQ(Result.Out, "") << Args;
        EXPECT_NE(Result.Err.find("Utilisation : lindavo-sort"), std::string::npos) << Args;
    }
}

// About 50 MB of distinct lines in a scrambled order; the sorted text is known
// because the lines differ only in a fixed-width number.
TEST_F(LindavoSortTest, SortsFiftyMegabytes)
{
    constexpr std::size_t Count = 2'000'000;
    auto LineFor = [](std::size_t N) {
        char Buffer[64];
        std::snprintf(Buffer, sizeof Buffer, "%sté n°%07zu — Zèbre-%c", N % 2 ? "É" : "é", N,
                      static_cast<char>('a' + N % 26));
        return std::string(Buffer);
    };
    std::string Input;
    std::string Expected;
    for (std::size_t I = 0; I < Count; ++I) {
        // 1'000'003 is prime to Count: every number once, far from in order.
        Input += LineFor(I * 1'000'003 % Count);
        Input += I % 3 == 0 ? "\n" : "\r\n";
        Expected += LineFor(I);
        Expected += "\r\n";
    }
    ASSERT_GT(Input.size(), 50'000'000u);
    const Outcome Result = Run(Input);
    EXPECT_EQ(Result.Status, 0) << Result.Err;
    EXPECT_EQ(Result.Out.size(), Expected.size());
    EXPECT_TRUE(Result.Out == Expected) << "the sorted text differs";
}

TEST_F(LindavoSortTest, KeepsATenMillionCharacterLineWhole)
{
    std::string Long;
    Long.reserve(20'000'000);
    for (std::size_t I = 0; I < 5'000'000; ++I)
        Long += I % 1000 == 999 ? "é" : "ab";
    const Outcome Result = Run("b\n" + Long + "\na");
    EXPECT_EQ(Result.Status, 0) << Result.Err;
    EXPECT_TRUE(Result.Out == "a\r\n" + Long + "\r\nb\r\n") << "the long line was altered or misplaced";
}

} // namespace
