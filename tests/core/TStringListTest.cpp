#include "EditorText.h"
#include "TStringList.h"
#include "TestCollations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

std::vector<std::string> LinesOf(const TStringList& List)
{
    std::vector<std::string> Lines;
    for (std::size_t I = 0; I < List.Count(); ++I)
        Lines.emplace_back(List.Get(I));
    return Lines;
}

class TStringListTest : public testing::Test {
protected:
    TStringListTest()
    {
        for (const std::string_view Line : {"poire", "Abricot", "", "pomme"})
            List.Add(Line);
    }

    TStringList List{French()};
};

TEST_F(TStringListTest, SortOrdersTheLines)
{
    List.Sort();
    EXPECT_EQ(LinesOf(List), (std::vector<std::string>{"", "Abricot", "poire", "pomme"}));
}

TEST_F(TStringListTest, ExchangeItemsSwapsLines)
{
    List.ExchangeItems(0, 3);
    EXPECT_EQ(LinesOf(List), (std::vector<std::string>{"pomme", "Abricot", "", "poire"}));
}

TEST_F(TStringListTest, CustomSortUsesTheGivenOrder)
{
    List.CustomSort([](const TStringList& L, std::size_t I, std::size_t J) {
        const auto A = L.Get(I).size();
        const auto B = L.Get(J).size();
        return A < B ? -1 : (A > B ? 1 : 0);
    });
    EXPECT_EQ(LinesOf(List), (std::vector<std::string>{"", "pomme", "poire", "Abricot"}));
}

TEST_F(TStringListTest, CompareStringsIgnoresCaseOnly)
{
    EXPECT_EQ(List.CompareStrings("Pomme", "pomme"), 0);
    EXPECT_EQ(List.CompareStrings("pomme", "poire"), 1);
    EXPECT_EQ(List.CompareStrings("cote", "côte"), -1);
}

// The same list sorted again, then grown and sorted once more: nothing of an
// earlier sort may leak into the next one.
TEST(TStringListResortTest, SortsTheSameListAgain)
{
    TStringList List(French());
    for (std::string_view Line : {"Paris", "paris", "PARIS"})
        List.Add(Line);
    List.Sort();
    EXPECT_EQ(LinesOf(List), (std::vector<std::string>{"PARIS", "paris", "Paris"}));
    List.Sort();
    EXPECT_EQ(LinesOf(List), (std::vector<std::string>{"Paris", "paris", "PARIS"}));
    List.Add("zèbre");
    List.Add("Abricot");
    List.ExchangeItems(3, 4);
    List.Sort();
    // Worked through the procedure by hand: the equal lines end up neither
    // in their earlier order nor reversed.
    EXPECT_EQ(LinesOf(List), (std::vector<std::string>{"Abricot", "PARIS", "Paris", "paris", "zèbre"}));
}

TEST(TStringListSmallTest, SortLeavesShortListsAlone)
{
    TStringList List(French());
    List.Sort();
    EXPECT_EQ(List.Count(), 0u);
    List.Add("seule");
    List.Sort();
    EXPECT_EQ(LinesOf(List), std::vector<std::string>{"seule"});
    EXPECT_THROW(List.Get(1), std::out_of_range);
}

struct ReadCase {
    const char* Name;
    std::string_view Text;
    std::vector<std::string> Lines;
    std::optional<std::size_t> InvalidAt;
};

class TStringListReadTest : public testing::TestWithParam<ReadCase> {};

// Either way of handing a text over reads the same lines, and refuses the
// same bytes, leaving the list empty.
TEST_P(TStringListReadTest, ReadsTheLinesOfAText)
{
    const ReadCase& C = GetParam();
    TStringList Owning(French());
    Owning.Add("ancienne ligne");
    EXPECT_EQ(Owning.SetText(std::string(C.Text)), C.InvalidAt);
    EXPECT_EQ(LinesOf(Owning), C.Lines);
    TStringList Reading(French());
    EXPECT_EQ(Reading.SetTextView(C.Text), C.InvalidAt);
    EXPECT_EQ(LinesOf(Reading), C.Lines);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TStringListReadTest,
    testing::Values(ReadCase{"Empty", "", {}, std::nullopt},
                    ReadCase{"EveryBreak",
                             "un\r\ndeux\rtrois\nquatre\r\n\r\n",
                             {"un", "deux", "trois", "quatre", ""},
                             std::nullopt},
                    ReadCase{"LoneSurrogateForm", "a\xED\xA0\x80\nb", {"a\xED\xA0\x80", "b"}, std::nullopt},
                    ReadCase{"BadByteInSecondLine", "\xC3\xA9t\xC3\xA9\r\nab\xFF", {}, std::size_t{9}},
                    ReadCase{"CutSequenceAtTheEnd", "ok\n\xE2\x82", {}, std::size_t{3}}),
    [](const auto& Info) { return std::string(Info.param.Name); });

struct StrictCase {
    const char* Name;
    std::string_view Text;
    std::size_t Offset;
};

class TStringListStrictTest : public testing::TestWithParam<StrictCase> {};

// Strict reading, as the command-line filter reads its input, also refuses
// the form that keeps a lone surrogate.
TEST_P(TStringListStrictTest, RefusesWithTheFirstBadByte)
{
    TStringList List(French());
    EXPECT_EQ(List.SetTextView(GetParam().Text, lindavo::SurrogateForms::Refused), GetParam().Offset);
    EXPECT_EQ(List.Count(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Texts, TStringListStrictTest,
                         testing::Values(StrictCase{"StrayContinuation",
                                                    "ab\r\n\x80"
                                                    "c",
                                                    4},
                                         StrictCase{"InTheLastLine", "un\ndeux\ntr\xC3", 10},
                                         StrictCase{"Surrogate", "a\r\n\xED\xA0\x80", 3},
                                         StrictCase{"Overlong", "ok\r\xC0\xAF", 3}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST(TStringListAddTest, RefusesWhatALineCannotHold)
{
    TStringList List(French());
    for (const std::string_view Bad : {"\xC3", "\xC0\xAF", "a\rb", "a\n", "\r\n"})
        EXPECT_THROW(List.Add(Bad), std::invalid_argument) << Bad;
    EXPECT_EQ(List.Count(), 0u);
}

// A text whose last line has no break, read in place or handed over, takes
// more lines after it; the text read in place is left as it was.
TEST(TStringListAddTest, AddsAfterATextEndingWithoutBreak)
{
    const std::string Text = "poire\r\nabricot";
    TStringList Reading(French());
    ASSERT_EQ(Reading.SetTextView(Text), std::nullopt);
    TStringList Owning(French());
    ASSERT_EQ(Owning.SetText(Text), std::nullopt);
    for (TStringList* List : {&Reading, &Owning}) {
        List->Add("figue");
        List->Add("");
        List->Sort();
        EXPECT_EQ(LinesOf(*List), (std::vector<std::string>{"", "abricot", "figue", "poire"}));
    }
    EXPECT_EQ(Text, "poire\r\nabricot");
}

std::string Numbered(int From, int To, int Step)
{
    std::string Text;
    for (int N = From; N != To; N += Step)
        Text += "ligne " + std::to_string(N) + "\r\n";
    return Text;
}

struct EditorCase {
    const char* Name;
    std::string Before;
    std::string After;
    bool Replaced;
};

class TStringListEditorTest : public testing::TestWithParam<EditorCase> {};

// "Trier" on an editing area's text: read in place, sorted, written back as
// one step that keeps the text it replaced. The editor spoils its old bytes
// as it writes, so lines still read there would come out wrong.
TEST_P(TStringListEditorTest, SortsTheTextWhereItIsHeld)
{
    const EditorCase& C = GetParam();
    EditorText Memo(C.Before);
    TStringList List(French());
    List.Assign(Memo);
    List.Sort();
    List.AssignTo(Memo);
    EXPECT_TRUE(Memo.Text() == C.After);
    EXPECT_EQ(Memo.Steps(), C.Replaced ? 1 : 0);
    if (C.Replaced) {
        EXPECT_TRUE(Memo.Replaced() == C.Before) << "the undo step does not keep the text it replaced";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TStringListEditorTest,
    testing::Values(EditorCase{"Shuffled", "poire\r\nabricot\r\nfigue\r\n", "abricot\r\nfigue\r\npoire\r\n", true},
                    EditorCase{"SortedWithCrLf", "\r\nabricot\r\nfigue\r\n", "\r\nabricot\r\nfigue\r\n", false},
                    EditorCase{"SortedWithoutFinalBreak", "abricot\r\npoire", "abricot\r\npoire\r\n", true},
                    EditorCase{"SortedWithLoneBreaks", "a\nb\rc\r\n", "a\r\nb\r\nc\r\n", true},
                    EditorCase{"Empty", "", "", false}, EditorCase{"OnlyABreak", "\r\n", "\r\n", false},
                    // Bytes that are not UTF-8 are sorted as U+FFFD; the undo step keeps them.
                    EditorCase{"BytesNotUtf8", "b\xFF\r\na\xC3", "a\xEF\xBF\xBD\r\nb\xEF\xBF\xBD\r\n", true},
                    // Lines longer than a piece of the writer's output, and many pieces.
                    EditorCase{"LongLines", std::string(70000, 'z') + "\r\n" + std::string(70000, 'y') + "\r\na",
                               "a\r\n" + std::string(70000, 'y') + "\r\n" + std::string(70000, 'z') + "\r\n", true},
                    EditorCase{"ManyPieces", Numbered(29999, 9999, -1), Numbered(10000, 30000, 1), true}),
    [](const auto& Info) { return std::string(Info.param.Name); });

} // namespace
