#include "LineCollation.h"
#include "TestCollations.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

using lindavo::LineCollation;

struct OrderCase {
    const char* Locale;
    std::u16string_view S1;
    std::u16string_view S2;
    int Expected;
};

const LineCollation& ByName(const char* Locale)
{
    return std::string_view(Locale) == "fr" ? French() : English();
}

// The key of a line on its own: the order the sort itself uses.
int KeyOrder(const LineCollation& Collation, std::u16string_view S1, std::u16string_view S2)
{
    std::vector<std::uint8_t> K1;
    std::vector<std::uint8_t> K2;
    Collation.AppendKey(S1, K1);
    Collation.AppendKey(S2, K2);
    return LineCollation::CompareKeys(K1.data(), K1.size(), K2.data(), K2.size());
}

class OrderTest : public testing::TestWithParam<OrderCase> {};

TEST_P(OrderTest, CompareAndKeysAgree)
{
    const OrderCase& Case = GetParam();
    const LineCollation& Collation = ByName(Case.Locale);
    EXPECT_EQ(Collation.Compare(Case.S1, Case.S2), Case.Expected);
    EXPECT_EQ(Collation.Compare(Case.S2, Case.S1), -Case.Expected);
    EXPECT_EQ(KeyOrder(Collation, Case.S1, Case.S2), Case.Expected);
}

INSTANTIATE_TEST_SUITE_P(Examples, OrderTest, testing::Values(
    // Case is ignored; accents count.
    OrderCase {"fr", u"Paris", u"paris", 0},
    OrderCase {"fr", u"PARIS", u"paris", 0},
    OrderCase {"fr", u"ÉTÉ", u"été", 0},
    OrderCase {"fr", u"cote", u"côte", -1},
    OrderCase {"en", u"cote", u"côte", -1},
    // French weighs accents from the end of the word; English from the start.
    OrderCase {"fr", u"côte", u"coté", -1},
    OrderCase {"fr", u"coté", u"côté", -1},
    OrderCase {"en", u"coté", u"côte", -1},
    // An accent decides only when the letters are equal.
    OrderCase {"fr", u"éa", u"eb", -1},
    // Canonically equivalent spellings are the same line.
    OrderCase {"fr", u"e\u0301te", u"\u00E9te", 0},
    // Hyphens and apostrophes only break a tie, the line without them first.
    OrderCase {"en", u"cook", u"coop", -1},
    OrderCase {"en", u"coop", u"co-op", -1},
    OrderCase {"en", u"co-op", u"cork", -1},
    OrderCase {"en", u"went", u"were", -1},
    OrderCase {"en", u"were", u"we're", -1},
    OrderCase {"en", u"we're", u"wes", -1},
    OrderCase {"fr", u"portefeuille", u"porte-monnaie", -1},
    OrderCase {"fr", u"porte-monnaie", u"porter", -1},
    OrderCase {"fr", u"aujourd'hui", u"aujourd’hui", 1},
    OrderCase {"fr", u"co\u00ADop", u"coop", 0},
    OrderCase {"fr", u"co\u2010op", u"co-op", 1},
    OrderCase {"fr", u"Co-op", u"co-op", 0},
    OrderCase {"fr", u"", u"-", -1},
    // Spaces and other punctuation count: before digits, digits before letters.
    OrderCase {"fr", u"", u" ", -1},
    OrderCase {"fr", u" z", u"0", -1},
    OrderCase {"fr", u"!", u"0", -1},
    OrderCase {"fr", u"9", u"a", -1},
    OrderCase {"fr", u"a b", u"ab", -1},
    OrderCase {"fr", u"", u"a", -1},
    // Lines beyond the basic plane and with unassigned code points still order.
    OrderCase {"fr", u"a\U0001F600", u"a\U0001F601", -1},
    OrderCase {"fr", u"\uFFFF", u"\uFFFF", 0},
    // ICU's direct comparison and its sort keys disagree on these two under
    // French accent order; lines order as their keys do.
    OrderCase {"fr", u"t\u3BE9co\u2D00\u0D00\u0900", std::u16string_view(u"t\u3BE9co\u2D00\u0D00\u0000", 7), -1},
    OrderCase {"fr", u"\u0D00\u0900", std::u16string_view(u"\u0D00\u0000", 2), -1}));

// The sort compares keys; they must order exactly as Compare for any lines,
// here random ones over letters, accents, case, marks, spaces and digits.
TEST(SortKeyTest, KeyOrderIsCompareOrder)
{
    const std::u16string Alphabet = u"aAbBeEéÉèêcCçoôO -'\u00AD\u2010\uFF07\u0301.1,9ﬁﬂœŒß\U0001F600"
                                    u"\uFF42\u00A0\t’\u2014\u30A2\u3042\u00B9µ\uFEFF";
    for (const LineCollation* Collation : {&French(), &English()}) {
        std::mt19937 Random(20261215);
        std::uniform_int_distribution<std::size_t> Length(0, 7);
        std::uniform_int_distribution<std::size_t> Letter(0, Alphabet.size() - 1);
        auto RandomLine = [&] {
            std::u16string Line;
            for (std::size_t N = Length(Random); N > 0; --N)
                Line += Alphabet[Letter(Random)];
            return Line;
        };
        for (int Round = 0; Round < 20000; ++Round) {
            const std::u16string S1 = RandomLine();
            // Often a near copy, so that ties and tie-breaks are exercised.
            std::u16string S2 = S1;
            if (Round % 3 != 0 || S2.empty())
                S2 = RandomLine();
            else
                S2[Letter(Random) % S2.size()] = Alphabet[Letter(Random)];
            ASSERT_EQ(KeyOrder(*Collation, S1, S2), Collation->Compare(S1, S2))
                << "round " << Round;
        }
    }
}

} // namespace
