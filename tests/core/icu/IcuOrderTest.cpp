#include "LineCollation.h"
#include "OrderTest.h"
#include "TestCollations.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

// Where ICU's order, as Lindavo sets it up, is its own.
INSTANTIATE_TEST_SUITE_P(FrenchIcu, OrderTest,
                         testing::Values(
                             // ICU's direct comparison and its sort keys disagree on these two under
                             // French accent order; lines order as their keys do.
                             OrderCase{"fr", u"t\u3BE9co\u2D00\u0D00\u0900",
                                       std::u16string_view(u"t\u3BE9co\u2D00\u0D00\u0000", 7), -1},
                             OrderCase{"fr", u"\u0D00\u0900", std::u16string_view(u"\u0D00\u0000", 2), -1}));

namespace {

using lindavo::LineCollation;

// Long runs of combining marks are put in canonical order before the collator
// sees them; canonically equivalent lines are the same line, and the order
// of a line with such a run against its neighbours is unchanged.
std::u16string Marks(std::u16string_view Base, std::u16string_view Pair, std::size_t Count)
{
    std::u16string Line(Base);
    for (std::size_t I = 0; I < Count; ++I)
        Line += Pair;
    return Line;
}

struct MarkRunCase {
    const char* Name;
    std::u16string S1;
    std::u16string S2;
    int Expected;
};

class MarkRunTest : public testing::TestWithParam<MarkRunCase> {};

TEST_P(MarkRunTest, OrdersAsCanonicalEquivalents)
{
    for (const LineCollation* Collation : {&French(), &English()}) {
        EXPECT_EQ(Collation->ReferenceCompare(GetParam().S1, GetParam().S2), GetParam().Expected);
        EXPECT_EQ(KeyOrder(*Collation, GetParam().S2, GetParam().S1), -GetParam().Expected);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, MarkRunTest,
    testing::Values(
        // Short runs, ordered by the collator alone.
        MarkRunCase{"ShortRunEquivalent", Marks(u"a", u"\u0301\u0323", 10),
                    Marks(Marks(u"a", u"\u0323", 10), u"\u0301", 10), 0},
        MarkRunCase{"ShortRunPrecomposed", u"\u00E1\u0323", u"a\u0323\u0301", 0},
        // Runs past the bound: still equal to their canonical equivalents.
        MarkRunCase{"LongRunEquivalent", Marks(u"a", u"\u0301\u0323", 40),
                    Marks(Marks(u"a", u"\u0323", 40), u"\u0301", 40), 0},
        MarkRunCase{"LongRunPrecomposedStart", u"\u00E1" + Marks(u"", u"\u0323\u0301", 39) + u"\u0323",
                    Marks(u"a", u"\u0301\u0323", 40), 0},
        MarkRunCase{"LongRunThenLetter", Marks(u"a", u"\u0301\u0323", 40), Marks(u"a", u"\u0301\u0323", 40) + u"b", -1},
        MarkRunCase{"LongRunAgainstShortRun", Marks(u"a", u"\u0301\u0323", 40) + u"c",
                    Marks(u"a", u"\u0301\u0323", 3) + u"b", 1},
        MarkRunCase{"LongRunWithHyphens", Marks(u"a-", u"\u0301\u0323", 40), Marks(u"a", u"\u0301\u0323", 40), 1},
        // The hostile line between its neighbours, at full size.
        MarkRunCase{"HostileAfterA", Marks(u"a", u"\u0301\u0323", 160000), u"a", 1},
        MarkRunCase{"HostileAfterAcute", Marks(u"a", u"\u0301\u0323", 160000), u"\u00E1", 1},
        MarkRunCase{"HostileBeforeB", Marks(u"a", u"\u0301\u0323", 160000), u"b", -1},
        MarkRunCase{"HostileBeforeAb", Marks(u"a", u"\u0301\u0323", 160000), u"ab", -1}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// Locale ids that ICU does not know or cannot even parse: the root order,
// where accents count from the start of the word.
class UnknownLocaleTest : public testing::TestWithParam<std::string> {};

TEST_P(UnknownLocaleTest, OrdersAsRoot)
{
    const LineCollation Collation(GetParam());
    EXPECT_EQ(Collation.ReferenceCompare(u"coté", u"côte"), -1);
    EXPECT_EQ(Collation.ReferenceCompare(u"Paris", u"paris"), 0);
    EXPECT_EQ(Collation.ReferenceCompare(u"cote", u"côte"), -1);
}

INSTANTIATE_TEST_SUITE_P(Names, UnknownLocaleTest,
                         testing::Values("root", "zz_ZZ", "abcdefgh", "abcdefghijkl", std::string(160, 'a'),
                                         "abc_def_ghi_jkl"));

} // namespace
