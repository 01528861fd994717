/*
 * Tests how UTF-16 text is split into lines, how a string list is written back, and how a whole
 * text is sorted under the French collation. ReadLines returns views into the text it is given, so
 * that text has to outlive the vector, as every local here does. SortedText reads, sorts and
 * writes in one call. Its output ends every line with CR LF, the last line included, even when the
 * input had no final break. A final break ends the last line without adding an empty one, but each
 * further break adds an empty line.
 */
#include "LineText.h"
#include "LineTextTesting.h"
#include "TestCollations.h"
#include "TStringList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using lindavo::ReadLines;
using lindavo::SortedText;
using lindavo::WriteLines;

// Both members are views, here of string literals, which last as long as the program, so the cases
// can sit in a test parameter.
struct ReadCase {
    std::u16string_view Text;
    std::vector<std::u16string_view> Lines;
};

class ReadLinesTest : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadLinesTest, SplitsAtEveryBreak)
{
    // Vectors of views compare by the content of each line, not by where the views point.
    EXPECT_EQ(ReadLines(GetParam().Text), GetParam().Lines);
}

// A break at the very end only closes the last line. In "b\r\na\r\n\r\n", the first CR LF ends
// "b", the second ends "a", and the third ends one empty line. Likewise "a\r" gives just "a".
INSTANTIATE_TEST_SUITE_P(Texts, ReadLinesTest,
                         testing::Values(ReadCase{u"", {}}, ReadCase{u"banana", {u"banana"}},
                                         ReadCase{u"b\r\na", {u"b", u"a"}}, ReadCase{u"b\r\na\r\n", {u"b", u"a"}},
                                         ReadCase{u"b\r\na\r\n\r\n", {u"b", u"a", u""}}, ReadCase{u"\r\n", {u""}},
                                         ReadCase{u"\r\n\r\n", {u"", u""}},
                                         ReadCase{u"a\nb\rc\r\nd", {u"a", u"b", u"c", u"d"}},
                                         // LF CR is two breaks, CR CR LF is two breaks.
                                         ReadCase{u"a\n\rb", {u"a", u"", u"b"}},
                                         ReadCase{u"a\r\r\nb", {u"a", u"", u"b"}}, ReadCase{u"a\r", {u"a"}},
                                         ReadCase{u"a\n\n", {u"a", u""}}, ReadCase{u"\r", {u""}},
                                         // Other separators are not line breaks.
                                         ReadCase{u"a\u2028b\u0085c\fd", {u"a\u2028b\u0085c\fd"}}));

TEST(ReadLinesTest, KeepsLongLinesWhole)
{
    // 100000 code units in one line, so any cap on line length would split it into more than three
    // lines.
    const std::u16string Long(100000, u'x');
    const std::u16string Text = u"b\r\n" + Long + u"\r\na";
    const auto Lines = ReadLines(Text);
    ASSERT_EQ(Lines.size(), 3u);
    EXPECT_EQ(Lines[1], Long);
}

TEST(WriteLinesTest, EveryLineEndsWithCrLf)
{
    // An empty list writes an empty text, not a lone CR LF.
    TStringList List(French());
    EXPECT_EQ(WriteLines(List), u"");
    // A lone surrogate is held in its 3-byte form and comes back as it was.
    for (std::string_view Line : {"b", "", "a\xC3\xA9", "\xED\xA0\x80z"})
        List.Add(Line);
    // Add takes UTF-8 bytes, and WriteLines gives UTF-16, so "a\xC3\xA9" comes back as a followed
    // by U+00E9.
    EXPECT_EQ(WriteLines(List), u"b\r\n\r\na\u00E9\r\n\xD800z\r\n");
}

// What an editing area holds in UTF-16 goes through the list unchanged,
// lone surrogates included, only reordered.
TEST(SortedTextTest, KeepsLoneSurrogates)
{
    // A lone low surrogate, a lone high surrogate, a high surrogate cut off by CR, and a valid
    // pair on a last line with no break.
    const std::u16string Text = u"z\xDC00\r\n\xD800\r\na\xD83D\r\nb\xD834\xDD1E";
    std::vector<std::u16string_view> In = ReadLines(Text);
    const std::u16string Sorted = SortedText(Text, French());
    std::vector<std::u16string_view> Out = ReadLines(Sorted);
    // Sorting both lists by code unit compares them as multisets. This checks only that no line
    // was changed, lost or doubled, not the collation order.
    std::ranges::sort(In);
    std::ranges::sort(Out);
    EXPECT_EQ(In, Out);
}

struct SortCase {
    std::u16string_view Text;
    std::u16string_view Sorted;
};

class SortedTextTest : public testing::TestWithParam<SortCase> {};

TEST_P(SortedTextTest, SortsAsTrier)
{
    EXPECT_EQ(SortedText(GetParam().Text, French()), GetParam().Sorted);
}

// The order of equal lines comes from the procedure, not from the input. With two equal lines it
// matches the input here, while the three Paris lines come out reversed.
INSTANTIATE_TEST_SUITE_P(EdgeCases, SortedTextTest,
                         testing::Values(SortCase{u"", u""}, SortCase{u"banana", u"banana\r\n"},
                                         SortCase{u"b\r\na", u"a\r\nb\r\n"}, SortCase{u"b\r\na\r\n", u"a\r\nb\r\n"},
                                         SortCase{u"b\r\na\r\n\r\n", u"\r\na\r\nb\r\n"}, SortCase{u"\r\n", u"\r\n"},
                                         SortCase{u"c\r\n\r\n1\r\n\r\nb\r\n\r\n", u"\r\n\r\n\r\n1\r\nb\r\nc\r\n"},
                                         SortCase{u"b\r\na\r\nb\r\na\r\nb", u"a\r\na\r\nb\r\nb\r\nb\r\n"},
                                         SortCase{u"Paris\r\nparis\r\nPARIS", u"PARIS\r\nparis\r\nParis\r\n"},
                                         SortCase{u"b\r\nB", u"b\r\nB\r\n"}, SortCase{u"B\r\nb", u"B\r\nb\r\n"},
                                         SortCase{u"côte\r\ncote", u"cote\r\ncôte\r\n"},
                                         SortCase{u"côté\r\ncoté\r\ncôte\r\ncote", u"cote\r\ncôte\r\ncoté\r\ncôté\r\n"},
                                         SortCase{u"pomme\r\nPoire\r\nabricot\r\nPomme\r\nbanane",
                                                  u"abricot\r\nbanane\r\nPoire\r\nPomme\r\npomme\r\n"},
                                         SortCase{u"porter\r\nporte-monnaie\r\nportefeuille",
                                                  u"portefeuille\r\nporte-monnaie\r\nporter\r\n"},
                                         // Lone CR and LF break lines too; the result has CR LF only.
                                         SortCase{u"c\nb\ra\r\n", u"a\r\nb\r\nc\r\n"}));

// Equal lines come out in the order the procedure gives: three equal lines
// reverse on every pass.
TEST(SortedTextTest, EqualLinesReverseOnEachPass)
{
    const std::u16string First = SortedText(u"Paris\r\nparis\r\nPARIS", French());
    EXPECT_EQ(First, u"PARIS\r\nparis\r\nParis\r\n");
    // The second pass reverses the three equal lines again, so the passes alternate between two
    // orders.
    const std::u16string Second = SortedText(First, French());
    EXPECT_EQ(Second, u"Paris\r\nparis\r\nPARIS\r\n");
    EXPECT_EQ(SortedText(Second, French()), First);
}

TEST(SortedTextTest, LongLineIsSortedWhole)
{
    // Both lines share 5000 leading units and differ only at their last one.
    const std::u16string Long = std::u16string(5000, u'b') + u"z";
    const std::u16string Text = Long + u"\r\n" + std::u16string(5000, u'b') + u"a";
    EXPECT_EQ(SortedText(Text, French()), std::u16string(5000, u'b') + u"a\r\n" + Long + u"\r\n");
}

// Lines whose keys run to megabytes, and that differ only at their very end,
// among lines whose keys fill several chunks of the key store.
TEST(SortedTextTest, LinesWithHugeKeysAreComparedWhole)
{
    // 400000 units cycling through 2000 consecutive ideographs. The two huge lines differ only in
    // their final letter.
    std::u16string Huge;
    for (int I = 0; I < 400000; ++I)
        Huge += static_cast<char16_t>(u'\u4E00' + I % 2000);
    std::u16string Text = Huge + u"b\r\n" + Huge + u"a\r\n";
    std::u16string Expected = Huge + u"a\r\n" + Huge + u"b\r\n";
    // There are 60000 short lines but only 676 distinct ones (26 × 26 letter pairs), so there are
    // many equal keys alongside the huge ones.
    for (int I = 0; I < 60000; ++I) {
        const std::u16string Line = u"mot" + std::u16string(1, static_cast<char16_t>(u'a' + I % 26)) + u"\u00E9t\u00E9"
                                    + std::u16string(1, static_cast<char16_t>(u'a' + I / 26 % 26)) + u"\r\n";
        Text += Line;
    }
    const std::u16string Sorted = SortedText(Text, French());
    ASSERT_GE(Sorted.size(), Expected.size());
    // Only the tail is checked: the two huge lines must come last, a before b.
    EXPECT_TRUE(Sorted.ends_with(Expected)) << "the two huge lines are not last, in order";
}

} // namespace
