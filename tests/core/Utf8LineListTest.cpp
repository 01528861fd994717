/*
 * Checks that the UTF-8 line list sorts exactly as the UTF-16 SortedText does, comparing both
 * results after conversion to UTF-8. The inputs are word lists, a hostile list, equal lines with
 * mixed breaks, and the empty text. It also checks that Read refuses malformed UTF-8 by returning
 * the byte offset of the first bad byte, leaving the list empty.
 */
#include "HostileList.h"
#include "LineText.h"
#include "SortFilterUtf8.h"
#include "TestCollations.h"
#include "Utf8LineList.h"
#include "WordLists.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

namespace {

using lindavo::LineCollation;

std::string Utf8(std::u16string_view Text)
{
    std::string Out;
    lindavo::AppendUtf8(Text, Out);
    return Out;
}

// The UTF-8 list's result, each line followed by CR LF.
std::string SortedUtf8(std::string_view Text, const LineCollation& Collation)
{
    lindavo::Utf8LineList List(Collation);
    // EXPECT rather than ASSERT because this helper returns a value; a refused read fails the
    // test, and the emptied list gives an empty string.
    EXPECT_EQ(List.Read(Text), std::nullopt);
    List.Sort();
    std::string Out;
    // Each line, the last included, is followed by CR LF, the form the UTF-16 sort's output is
    // compared in.
    for (std::size_t I = 0; I < List.Count(); ++I) {
        Out += List.Get(I);
        Out += "\r\n";
    }
    return Out;
}

struct SameOrderCase {
    const char* Name;
    // A function pointer, so a large text is built only when its case runs.
    std::u16string (*Text)();
    const LineCollation& (*Collation)();
};

class Utf8LineListTest : public testing::TestWithParam<SameOrderCase> {};

// The same procedure and the same keys as the line list: the same text to
// the byte, equal lines in the same order included.
TEST_P(Utf8LineListTest, SortsAsTheLineListDoes)
{
    const std::u16string Text = GetParam().Text();
    const LineCollation& Collation = GetParam().Collation();
    // EXPECT_TRUE on == so that a failure does not print both whole texts.
    EXPECT_TRUE(SortedUtf8(Utf8(Text), Collation) == Utf8(lindavo::SortedText(Text, Collation)));
}

INSTANTIATE_TEST_SUITE_P(Lists, Utf8LineListTest, testing::Values(
    SameOrderCase {"FrenchWords", [] { return lindavo::testing::ShuffledWordList("/usr/share/dict/french", 11); }, &French},
    SameOrderCase {"EnglishWords", [] { return lindavo::testing::ShuffledWordList("/usr/share/dict/american-english", 11); }, &English},
    SameOrderCase {"HostileList", [] { return lindavo::testing::HostileText(20000); }, &French},
    SameOrderCase {"EqualLinesAndBreaks",
                   [] { return std::u16string(u"Paris\rparis\n\r\nPARIS\r\n\r\n𝄞 clé\ncle\u0301\r\nÉcole\nécole"); }, &French},
    SameOrderCase {"Empty", [] { return std::u16string(); }, &French}),
    [](const auto& Info) { return std::string(Info.param.Name); });

struct InvalidCase {
    const char* Name;
    std::string_view Text;
    std::size_t Offset;
};

class Utf8LineListInvalidTest : public testing::TestWithParam<InvalidCase> {};

TEST_P(Utf8LineListInvalidTest, RefusesWithTheFirstBadByte)
{
    lindavo::Utf8LineList List(French());
    EXPECT_EQ(List.Read(GetParam().Text), GetParam().Offset);
    EXPECT_EQ(List.Count(), 0u);
}

// Offsets count bytes from 0: in "un\ndeux\ntr\xC3" the cut lead byte is the eleventh, at offset
// 10. The split literal keeps c out of the \x80 hex escape.
INSTANTIATE_TEST_SUITE_P(Texts, Utf8LineListInvalidTest, testing::Values(
    InvalidCase {"StrayContinuation", "ab\r\n\x80" "c", 4},
    InvalidCase {"InTheLastLine", "un\ndeux\ntr\xC3", 10},
    InvalidCase {"Surrogate", "\xED\xA0\x80", 0},
    InvalidCase {"Overlong", "ok\r\xC0\xAF", 3}),
    [](const auto& Info) { return std::string(Info.param.Name); });

} // namespace
