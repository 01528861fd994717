// The order of lines as the platform's comparison gives it (CompareStringW with
// the user's locale and NORM_IGNORECASE, as Wine 8 answers it): every case
// below was asked of tools/platform-order under Wine with the same locale.
#include "LineCollation.h"
#include "TestCollations.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using lindavo::LineCollation;

// One pair of lines and the sign the platform gave for S1 against S2: -1 when S1 sorts first, 0
// when the two are equal, 1 when S1 sorts after. EXPECT_EQ compares these exactly, so both
// comparisons under test must return exactly -1, 0 or 1; a result of, say, 5 for "after" would
// fail.
struct PlatformCase {
    // Only the exact string "fr" selects the French collation; "en" and every other value fall to
    // the English one.
    const char* Locale;
    // Views into u"" string literals, which last for the whole program, so the case tables hold no
    // storage of their own.
    std::u16string_view S1;
    std::u16string_view S2;
    // The sign for S1 against S2; the test negates it to check the pair the other way round.
    int Expected;
};

// Carries no state of its own: each INSTANTIATE_TEST_SUITE_P below runs OrdersAsThePlatform once
// for every PlatformCase in its list.
class PlatformOrderTest : public testing::TestWithParam<PlatformCase> {};

// Each case is checked three ways: the reference comparison in both orders, and the byte
// comparison of the two sort keys. All three must give the platform's answer.
TEST_P(PlatformOrderTest, OrdersAsThePlatform)
{
    // GetParam returns the case for the current instance, e.g. {"en", u"co_op", u"coat", -1} for
    // the first WordSort case.
    const PlatformCase& Case = GetParam();
    // The locale picks one collation for both lines, so a pair is always compared under a single
    // locale.
    const LineCollation& Collation = std::string_view(Case.Locale) == "fr" ? French() : English();
    // Each line gets its own empty vector, so each key holds only the bytes made for that one
    // line.
    std::vector<std::uint8_t> K1;
    std::vector<std::uint8_t> K2;
    Collation.AppendKey(Case.S1, K1);
    Collation.AppendKey(Case.S2, K2);
    // For {"fr", u"cote", u"côte", -1} the reference comparison must put cote first.
    EXPECT_EQ(Collation.ReferenceCompare(Case.S1, Case.S2), Case.Expected);
    // Swapping the lines must flip the sign: -1 becomes 1, and 0 stays 0 because -0 equals 0. This
    // checks that the order does not depend on which line comes first.
    EXPECT_EQ(Collation.ReferenceCompare(Case.S2, Case.S1), -Case.Expected);
    // Sizes are passed apart from the data, so keys of any length compare, and an empty line's key
    // still gets a size. For {"en", u"co-op", u"cork", -1} the keys must also give -1, so sorting
    // by stored keys agrees with the reference comparison.
    EXPECT_EQ(LineCollation::CompareKeys(K1.data(), K1.size(), K2.data(), K2.size()), Case.Expected);
}

// The documented word-sort examples, in order.
INSTANTIATE_TEST_SUITE_P(
    WordSort, PlatformOrderTest,
    testing::Values(PlatformCase{"en", u"co_op", u"coat", -1}, PlatformCase{"en", u"coat", u"comb", -1},
                    PlatformCase{"en", u"comb", u"coop", -1}, PlatformCase{"en", u"coop", u"co-op", -1},
                    PlatformCase{"en", u"co-op", u"cork", -1}, PlatformCase{"en", u"went", u"were", -1},
                    PlatformCase{"en", u"were", u"we're", -1}, PlatformCase{"fr", u"cote", u"côte", -1},
                    PlatformCase{"fr", u"côte", u"coté", -1}, PlatformCase{"fr", u"coté", u"côté", -1},
                    PlatformCase{"en", u"coté", u"côte", -1}));

// Hyphens and apostrophes weigh only in the last tie: the line without them
// first, then the line whose first mark stands later; at one place the
// apostrophe before the hyphen. Places count letters as the first level
// weighs them.
INSTANTIATE_TEST_SUITE_P(
    TieBreak, PlatformOrderTest,
    testing::Values(PlatformCase{"en", u"bos'n", u"bo's'n", -1}, PlatformCase{"en", u"chin's", u"Ch'in's", -1},
                    PlatformCase{"en", u"tang's", u"T'ang's", -1}, PlatformCase{"en", u"ab-c", u"a-bc", -1},
                    PlatformCase{"en", u"a-bc", u"a-b-c", -1}, PlatformCase{"en", u"ab-", u"a-b", -1},
                    PlatformCase{"en", u"a-b", u"-ab", -1}, PlatformCase{"en", u"co-op", u"co--op", -1},
                    PlatformCase{"en", u"ab'c", u"a-bc", -1}, PlatformCase{"en", u"a'b-c", u"a-b'c", -1},
                    PlatformCase{"en", u"a'b", u"a-b", -1}, PlatformCase{"en", u"a-b", u"a\u2010b", -1},
                    PlatformCase{"en", u"a\u2010b", u"a\u2011b", -1}, PlatformCase{"en", u"a'b", u"a\uFF07b", -1},
                    PlatformCase{"en", u"a\uFE63b", u"a-b", 0}, PlatformCase{"en", u"a\u2013b", u"ab", 1},
                    PlatformCase{"en", u"a\u2014b", u"ab", 1}, PlatformCase{"en", u"a\u2212b", u"ab", 1},
                    PlatformCase{"en", u"a-b", u"\u00E1b", -1}, PlatformCase{"en", u"a-b", u"a\uFF42", -1},
                    PlatformCase{"fr", u"œb-c", u"oeb-c", 0}, PlatformCase{"fr", u"œb-c", u"oe-bc", -1},
                    PlatformCase{"fr", u"\u00E9-c", u"e\u0301-c", 0}, PlatformCase{"fr", u"x\u00ADab-c", u"xab-c", 0},
                    PlatformCase{"fr", u"aujourd'hui", u"aujourd’hui", 1}));

// What the platform counts equal, and what it does not.
INSTANTIATE_TEST_SUITE_P(
    Equality, PlatformOrderTest,
    testing::Values(PlatformCase{"fr", u"Paris", u"PARIS", 0}, PlatformCase{"fr", u"b", u"\uFF42", -1},
                    PlatformCase{"fr", u"B", u"\uFF42", -1}, PlatformCase{"fr", u"\uFF42", u"c", -1},
                    PlatformCase{"fr", u"\uFF50\uFF41\uFF52\uFF49\uFF53", u"paris", 1},
                    PlatformCase{"en", u"\u30A2", u"\u3042", -1}, PlatformCase{"en", u"\uFF71", u"\u30A2", -1},
                    PlatformCase{"fr", u"œ", u"oe", 0}, PlatformCase{"fr", u"Œ", u"oe", 0},
                    PlatformCase{"fr", u"æ", u"ae", 0}, PlatformCase{"fr", u"ß", u"ss", 0},
                    PlatformCase{"en", u"\uFB01", u"fi", 0}, PlatformCase{"en", u"\u0132", u"IJ", 0},
                    PlatformCase{"en", u"\u01C4", u"D\u017D", 0}, PlatformCase{"en", u"\u01C5", u"d\u017E", 0},
                    PlatformCase{"en", u"þ", u"th", 0}, PlatformCase{"fr", u"e\u0301te", u"\u00E9te", 0},
                    PlatformCase{"fr", u"co\u00ADop", u"coop", 0}, PlatformCase{"fr", u"co\uFEFFop", u"coop", 0},
                    PlatformCase{"fr", u"co\u2010op", u"coop", 1}, PlatformCase{"fr", u"a b", u"a\u00A0b", -1},
                    PlatformCase{"fr", u"a c", u"a\u00A0b", -1}, PlatformCase{"fr", u"a c", u"a\tb", -1},
                    PlatformCase{"fr", u"a b", u"a\u205Fb", 0}, PlatformCase{"fr", u"1", u"\u00B9", -1},
                    PlatformCase{"fr", u"1", u"\u2460", -1}, PlatformCase{"fr", u"1", u"\uFF11", -1},
                    PlatformCase{"fr", u"\u00B9a", u"1b", -1}, PlatformCase{"fr", u"\u00B9", u"\u2460", 0},
                    PlatformCase{"fr", u"co’op", u"coop", -1}, PlatformCase{"fr", u"co", u"co’op", -1}));

// Punctuation, symbols and spaces in the platform's order, all before the digits.
INSTANTIATE_TEST_SUITE_P(Punctuation, PlatformOrderTest,
                         testing::Values(PlatformCase{"fr", u"", u" ", -1}, PlatformCase{"fr", u" ", u"\u00A0", -1},
                                         PlatformCase{"fr", u"\u00A0", u"\t", -1},
                                         PlatformCase{"fr", u"\t", u"\u2002", -1},
                                         PlatformCase{"fr", u"\u2002", u"!", -1}, PlatformCase{"fr", u"!", u"\"", -1},
                                         PlatformCase{"fr", u"&", u"(", -1}, PlatformCase{"fr", u"_", u"`", -1},
                                         PlatformCase{"fr", u"~", u"¡", -1}, PlatformCase{"fr", u"¿", u"‘", -1},
                                         PlatformCase{"fr", u"‘", u"’", -1}, PlatformCase{"fr", u"¥", u"+", -1},
                                         PlatformCase{"fr", u"+", u"<", -1}, PlatformCase{"fr", u"«", u"»", -1},
                                         PlatformCase{"fr", u"°", u"µ", -1}, PlatformCase{"fr", u"µ", u"0", -1},
                                         PlatformCase{"fr", u"0", u"¼", -1}, PlatformCase{"fr", u"¾", u"1", -1},
                                         PlatformCase{"fr", u"9", u"a", -1}));

} // namespace
