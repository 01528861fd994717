/*
 * Checks the key-based line sort, SortedText, two ways. First, its output must be a reordering of
 * the input lines in non-decreasing collator order. Second, it must match byte for byte the same
 * QuickSort run directly on the collator's ReferenceCompare. Random texts that mix every break
 * form, case, accents and a surrogate pair exercise both checks under French and English. A long
 * list of short, often equal lines and whole system word lists follow.
 */
#include "LineText.h"
#include "LineTextTesting.h"
#include "TestCollations.h"
#include "QuickSort.h"
#include "TStringList.h"
#include "WordLists.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

using lindavo::LineCollation;
using lindavo::ReadLines;
using lindavo::SortedText;

// The procedure alone, unbounded, with the collator asked at every comparison:
// the key-based sort must give exactly this text, equal lines in the same
// order included.
std::u16string SortedByCompare(std::u16string_view Text, const LineCollation& Collation)
{
    std::vector<std::u16string_view> Lines = ReadLines(Text);
    // Cmp and Exch both index the same vector, so each swap made through Exch is seen by the next
    // comparison.
    auto Cmp = [&](std::ptrdiff_t I, std::ptrdiff_t J) { return Collation.ReferenceCompare(Lines[I], Lines[J]); };
    auto Exch = [&](std::ptrdiff_t I, std::ptrdiff_t J) { std::swap(Lines[I], Lines[J]); };
    // A list of zero or one line is already sorted; with none, the upper bound would be -1.
    if (Lines.size() > 1)
        lindavo::QuickSort(0, static_cast<std::ptrdiff_t>(Lines.size()) - 1, Cmp, Exch, lindavo::UnboundedComparisons);
    std::u16string Out;
    for (std::u16string_view Line : Lines) {
        Out += Line;
        Out += u"\r\n";
    }
    return Out;
}

// Sorted is Text's lines in non-decreasing order, none lost, none added.
void ExpectSortedPermutation(std::u16string_view Text, std::u16string_view Sorted, const LineCollation& Collation)
{
    std::vector<std::u16string_view> In = ReadLines(Text);
    std::vector<std::u16string_view> Out = ReadLines(Sorted);
    ASSERT_TRUE(Sorted.empty() || Sorted.ends_with(u"\r\n"));
    for (std::size_t I = 1; I < Out.size(); ++I)
        ASSERT_LE(Collation.ReferenceCompare(Out[I - 1], Out[I]), 0) << "at line " << I;
    // Ordering both vectors by code units puts equal lines side by side, so they compare equal
    // only when they hold the same lines the same number of times.
    std::sort(In.begin(), In.end());
    std::sort(Out.begin(), Out.end());
    ASSERT_EQ(In, Out);
}

std::u16string RandomText(std::mt19937& Random)
{
    static const std::vector<std::u16string_view> Pieces{
        u"a", u"A", u"b",      u"B",      u"e", u"é", u"É", u"è", u"ê",          u"o",  u"ô",  u"c",    u"ç",
        u"-", u"'", u"\u00AD", u"\u2011", u" ", u"1", u"œ", u"ß", u"\U0001F600", u"\r", u"\n", u"\r\n", u"\r\n\r\n"};
    // A length of zero pieces is possible, so the empty text is among the cases. Break pieces make
    // empty lines and lines ending in CR, LF or CR LF.
    std::uniform_int_distribution<std::size_t> Length(0, 300);
    std::uniform_int_distribution<std::size_t> Piece(0, Pieces.size() - 1);
    std::u16string Text;
    for (std::size_t N = Length(Random); N > 0; --N)
        Text += Pieces[Piece(Random)];
    return Text;
}

TEST(RandomSortTest, AnyTextComesOutSortedAndWhole)
{
    for (const LineCollation* Collation : {&French(), &English()}) {
        // The generator is reseeded for each collation, so French and English see the same 400
        // texts.
        std::mt19937 Random(4242);
        for (int Round = 0; Round < 400; ++Round) {
            const std::u16string Text = RandomText(Random);
            const std::u16string Sorted = SortedText(Text, *Collation);
            // An ASSERT inside ExpectSortedPermutation only returns from the helper; this stops
            // the rounds when one failed.
            ASSERT_NO_FATAL_FAILURE(ExpectSortedPermutation(Text, Sorted, *Collation)) << "round " << Round;
            ASSERT_EQ(Sorted, SortedByCompare(Text, *Collation)) << "round " << Round;
        }
    }
}

// A list long enough for its keys to be computed in slices side by side:
// short lines from a few letters, so that many compare equal and their final
// order shows any key that went to the wrong line.
TEST(RandomSortTest, LongListWithManyEqualLinesSortsAsTheCollatorOrdersIt)
{
    static const std::u16string_view Letters[]{u"a", u"A", u"é", u"É", u"e", u"-", u"b", u"B"};
    std::mt19937 Random(99);
    std::uniform_int_distribution<std::size_t> Length(0, 4);
    std::uniform_int_distribution<std::size_t> Letter(0, std::size(Letters) - 1);
    std::u16string Text;
    // 60000 lines of 0 to 4 letters drawn from 8 repeat often, so any key attached to the wrong
    // line moves equal lines out of the procedure's order.
    for (int Line = 0; Line < 60000; ++Line) {
        for (std::size_t N = Length(Random); N > 0; --N)
            Text += Letters[Letter(Random)];
        Text += u"\r\n";
    }
    EXPECT_EQ(SortedText(Text, French()), SortedByCompare(Text, French()));
}

struct WordListCase {
    const char* Path;
    const LineCollation& (*Collation)();
};

class WordListTest : public testing::TestWithParam<WordListCase> {};

TEST_P(WordListTest, SortsTheWholeList)
{
    const std::u16string Text = lindavo::testing::ShuffledWordList(GetParam().Path, 7);
    // Without this, a missing list would give an empty text and pass as a trivially sorted one.
    ASSERT_GT(ReadLines(Text).size(), 50000u) << GetParam().Path << " is missing (scripts/setup installs it)";
    const LineCollation& Collation = GetParam().Collation();
    ExpectSortedPermutation(Text, SortedText(Text, Collation), Collation);
}

INSTANTIATE_TEST_SUITE_P(Dictionaries, WordListTest,
                         testing::Values(WordListCase{"/usr/share/dict/french", &French},
                                         WordListCase{"/usr/share/dict/american-english", &English}));

} // namespace
