#include "LineCollation.h"
#include "LineText.h"
#include "LineTextTesting.h"
#include "OrderTest.h"
#include "TestCollations.h"
#include "WordLists.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

using lindavo::LineCollation;

TEST_P(OrderTest, CompareAndKeysAgree)
{
    const OrderCase& Case = GetParam();
    const LineCollation& Collation = ByName(Case.Locale);
    EXPECT_EQ(Collation.ReferenceCompare(Case.S1, Case.S2), Case.Expected);
    EXPECT_EQ(Collation.ReferenceCompare(Case.S2, Case.S1), -Case.Expected);
    EXPECT_EQ(KeyOrder(Collation, Case.S1, Case.S2), Case.Expected);
}

INSTANTIATE_TEST_SUITE_P(
    French, OrderTest,
    testing::Values(
        // Case is ignored; accents count.
        OrderCase{"fr", u"Paris", u"paris", 0}, OrderCase{"fr", u"PARIS", u"paris", 0},
        OrderCase{"fr", u"ÉTÉ", u"été", 0}, OrderCase{"fr", u"cote", u"côte", -1},
        // French weighs accents from the end of the word.
        OrderCase{"fr", u"côte", u"coté", -1}, OrderCase{"fr", u"coté", u"côté", -1},
        // An accent decides only when the letters are equal.
        OrderCase{"fr", u"éa", u"eb", -1},
        // Canonically equivalent spellings are the same line.
        OrderCase{"fr", u"e\u0301te", u"\u00E9te", 0},
        // Hyphens and apostrophes only break a tie, the line without them first.
        OrderCase{"fr", u"portefeuille", u"porte-monnaie", -1}, OrderCase{"fr", u"porte-monnaie", u"porter", -1},
        OrderCase{"fr", u"aujourd'hui", u"aujourd’hui", 1}, OrderCase{"fr", u"co\u00ADop", u"coop", 0},
        OrderCase{"fr", u"co\u2010op", u"co-op", 1}, OrderCase{"fr", u"Co-op", u"co-op", 0},
        OrderCase{"fr", u"", u"-", -1},
        // Spaces and other punctuation count: before digits, digits before letters.
        OrderCase{"fr", u"", u" ", -1}, OrderCase{"fr", u" z", u"0", -1}, OrderCase{"fr", u"!", u"0", -1},
        OrderCase{"fr", u"9", u"a", -1}, OrderCase{"fr", u"a b", u"ab", -1}, OrderCase{"fr", u"", u"a", -1},
        // Lines beyond the basic plane and with unassigned code points still order.
        OrderCase{"fr", u"a\U0001F600", u"a\U0001F601", -1}, OrderCase{"fr", u"\uFFFF", u"\uFFFF", 0}));

INSTANTIATE_TEST_SUITE_P(English, OrderTest,
                         testing::Values(OrderCase{"en", u"cote", u"côte", -1},
                                         // English weighs accents from the start of the word.
                                         OrderCase{"en", u"coté", u"côte", -1}, OrderCase{"en", u"cook", u"coop", -1},
                                         OrderCase{"en", u"coop", u"co-op", -1}, OrderCase{"en", u"co-op", u"cork", -1},
                                         OrderCase{"en", u"went", u"were", -1}, OrderCase{"en", u"were", u"we're", -1},
                                         OrderCase{"en", u"we're", u"wes", -1}));

// The sort compares keys; they must order exactly as Compare for any lines,
// here random ones over letters, accents, case, marks, spaces and digits.
TEST(KeyAgreementTest, RandomLines)
{
    const std::u16string Alphabet = u"aAbBeEéÉèêcCçoôO -'\u00AD\u2010\uFF07\u0301.1,9ﬁﬂœŒß\U0001F600"
                                    u"’«»!?;:()[]/\\@#&*_\t\u00A0\u200B\uFF42\u2014\u30A2\u3042\u00B9µ\uFEFF";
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
            ASSERT_EQ(KeyOrder(*Collation, S1, S2), Collation->ReferenceCompare(S1, S2)) << "round " << Round;
        }
    }
}

// Keys and Compare on every neighbouring pair of a whole word list in key
// order (equal words included), and on many random pairs.
class KeyAgreementTest : public testing::TestWithParam<const char*> {};

TEST_P(KeyAgreementTest, WordListPairs)
{
    const std::u16string Text = lindavo::testing::ShuffledWordList(GetParam(), 7);
    const std::vector<std::u16string_view> Words = lindavo::ReadLines(Text);
    ASSERT_GT(Words.size(), 50000u) << GetParam() << " is missing (scripts/setup installs it)";
    const LineCollation& Collation = French();
    std::vector<std::vector<std::uint8_t>> Keys(Words.size());
    for (std::size_t I = 0; I < Words.size(); ++I)
        Collation.AppendKey(Words[I], Keys[I]);
    auto KeysOrder = [&](std::size_t I, std::size_t J) {
        return LineCollation::CompareKeys(Keys[I].data(), Keys[I].size(), Keys[J].data(), Keys[J].size());
    };
    std::vector<std::size_t> Order(Words.size());
    for (std::size_t I = 0; I < Order.size(); ++I)
        Order[I] = I;
    std::sort(Order.begin(), Order.end(), [&](std::size_t I, std::size_t J) { return KeysOrder(I, J) < 0; });
    for (std::size_t N = 1; N < Order.size(); ++N) {
        const std::size_t I = Order[N - 1];
        const std::size_t J = Order[N];
        ASSERT_EQ(KeysOrder(I, J), Collation.ReferenceCompare(Words[I], Words[J])) << "after word " << N;
    }
    std::mt19937 Random(11);
    std::uniform_int_distribution<std::size_t> Pick(0, Words.size() - 1);
    for (int Round = 0; Round < 100000; ++Round) {
        const std::size_t I = Pick(Random);
        const std::size_t J = Pick(Random);
        ASSERT_EQ(KeysOrder(I, J), Collation.ReferenceCompare(Words[I], Words[J])) << "round " << Round;
    }
}

INSTANTIATE_TEST_SUITE_P(Dictionaries, KeyAgreementTest,
                         testing::Values("/usr/share/dict/french", "/usr/share/dict/american-english"));

} // namespace
