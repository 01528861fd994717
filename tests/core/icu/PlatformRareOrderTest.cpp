// Characters that word lists lack but lists of names, prices and mixed
// scripts hold, in the platform's order: one table a class, every pair
// asked of tools/platform-order under Wine with the same locale first.
#include "LineCollation.h"
#include "TestCollations.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using lindavo::LineCollation;

struct RarePair {
    const char* Locale;
    std::u16string_view S1;
    std::u16string_view S2;
    int Expected;
};

class PlatformRareOrderTest : public testing::TestWithParam<RarePair> {};

TEST_P(PlatformRareOrderTest, OrdersAsThePlatform)
{
    const RarePair& Case = GetParam();
    const LineCollation& Collation = std::string_view(Case.Locale) == "fr" ? French() : English();
    std::vector<std::uint8_t> K1;
    std::vector<std::uint8_t> K2;
    Collation.AppendKey(Case.S1, K1);
    Collation.AppendKey(Case.S2, K2);
    EXPECT_EQ(LineCollation::CompareKeys(K1.data(), K1.size(), K2.data(), K2.size()), Case.Expected);
    EXPECT_EQ(Collation.ReferenceCompare(Case.S2, Case.S1), -Case.Expected);
}

// Currency signs stand among the symbols after the spaces and punctuation,
// before + and the digits; the newest ones the platform does not know and ignores.
INSTANTIATE_TEST_SUITE_P(Currency, PlatformRareOrderTest,
                         testing::Values(RarePair{"fr", u" ", u"\u20AC", -1}, RarePair{"fr", u"\u00A5", u"\u20AC", -1},
                                         RarePair{"fr", u"\u20A4", u"\u20AC", -1}, RarePair{"fr", u"\u20AC", u"+", -1},
                                         RarePair{"en", u"a$c", u"a\u20ACb", -1},
                                         RarePair{"fr", u"pay $6", u"pay \u20AC5", -1},
                                         RarePair{"fr", u"a\u20BDb", u"ab", 0}));

// Letterlike symbols, arrows, mathematical and technical signs, shapes,
// dingbats and CJK punctuation: among the symbols before the digits, in the
// platform's order, not ICU's.
INSTANTIATE_TEST_SUITE_P(Symbols, PlatformRareOrderTest,
                         testing::Values(RarePair{"fr", u"!", u"\u2190", -1}, RarePair{"fr", u"+", u"\u2190", -1},
                                         RarePair{"en", u"\u2192", u"\u2190", -1},
                                         RarePair{"fr", u"\u2200", u"\u2190", -1},
                                         RarePair{"fr", u"\u25A0", u"\u2190", -1}, RarePair{"fr", u"\u2605", u"0", -1},
                                         RarePair{"en", u"\u2713", u"\u2714", -1},
                                         RarePair{"fr", u"\u3003", u"\u3012", -1},
                                         RarePair{"fr", u"a+b", u"a\u2192b", -1}, RarePair{"en", u"no", u"\u2116", -1},
                                         RarePair{"fr", u"\u00B0c", u"\u2103", -1}));

// Latin letters with a stroke, a hook or a bar weigh as their letter with an
// accent, not as letters of their own, and that accent weighs as one of the
// combining marks; the click letters are punctuation.
INSTANTIATE_TEST_SUITE_P(LatinExtended, PlatformRareOrderTest,
                         testing::Values(RarePair{"fr", u"b", u"\u0180", -1}, RarePair{"fr", u"\u0180a", u"bb", -1},
                                         RarePair{"en", u"\u0192a", u"fb", -1}, RarePair{"fr", u"\u01E5a", u"gb", -1},
                                         RarePair{"fr", u"\u0111a", u"db", -1}, RarePair{"fr", u"\u0142a", u"lb", -1},
                                         RarePair{"en", u"\u0142", u"m", -1}, RarePair{"fr", u"\u01BB", u"2", 0},
                                         RarePair{"fr", u"!", u"\u01C0", -1}, RarePair{"fr", u"b\u0301", u"\u0180", -1},
                                         RarePair{"en", u"l\u0301", u"\u0142", -1},
                                         RarePair{"fr", u"h\u0301", u"\u0127", -1},
                                         RarePair{"fr", u"o\u0303", u"\u00F8", -1}));

// Dotless i is i with an accent lighter than the acute, not a letter after i;
// dotted capital I is i with a dot above.
INSTANTIATE_TEST_SUITE_P(DotlessAndDottedI, PlatformRareOrderTest,
                         testing::Values(RarePair{"en", u"i", u"\u0131", -1}, RarePair{"fr", u"\u0131", u"\u00ED", -1},
                                         RarePair{"fr", u"\u0131a", u"ib", -1}, RarePair{"fr", u"hiz", u"h\u0131z", -1},
                                         RarePair{"en", u"h\u0131z", u"hj", -1},
                                         RarePair{"en", u"K\u0131z", u"k\u0131z", 0},
                                         RarePair{"fr", u"\u0131", u"\u0130", -1},
                                         RarePair{"en", u"Istanbul", u"\u0130stanbul", -1},
                                         RarePair{"fr", u"\u0130", u"\u00EE", -1}));

// Combining marks, at the start of a line too: the combining Latin letters
// (U+0363 a, U+036F x...) weigh as their letters, just below the accented
// ones; the vertical line above weighs less than the acute.
INSTANTIATE_TEST_SUITE_P(
    CombiningMarks, PlatformRareOrderTest,
    testing::Values(RarePair{"fr", u"ab", u"\u0363b", -1}, RarePair{"fr", u"\u0363b", u"b", -1},
                    RarePair{"en", u"ba", u"\u036Fb", -1}, RarePair{"fr", u"a\u0363b", u"ab", -1},
                    RarePair{"fr", u"\u0363aiguisassent", u"\u036Faigrissais", -1},
                    RarePair{"en", u"ba", u"b\u0363", -1}, RarePair{"fr", u"\u0368a", u"\u00E7a", -1},
                    RarePair{"en", u"\u00BA", u"\u00F3", -1}, RarePair{"en", u"\u00BA", u"\u00F8", -1},
                    RarePair{"en", u"\u00AA", u"\u00E5", -1}, RarePair{"fr", u"a\u030D", u"\u00E1", -1},
                    RarePair{"en", u"\u030Da", u"\u0301a", -1}));

// A prolonged sound mark weighs as the character before it; after a kana as
// its vowel, a little heavier than any form of it; at the start or after a
// letter the platform takes as two, after everything.
INSTANTIATE_TEST_SUITE_P(ProlongedSoundMark, PlatformRareOrderTest,
                         testing::Values(RarePair{"fr", u"\u30AB\u30A2", u"\u30AB\u30FC", -1},
                                         RarePair{"fr", u"\u30AB\u30FC", u"\u30AB\u30A4", -1},
                                         RarePair{"en", u"\u30A2\u3042", u"\u30A2\u30FC", -1},
                                         RarePair{"en", u"\uFF71\uFF71", u"\uFF71\uFF70", -1},
                                         RarePair{"fr", u"\u30F3\u30A6", u"\u30F3\u30FC", -1},
                                         RarePair{"fr", u"\u30A2\u30FC\u30FC", u"\u30A2\u30A2\u30A4", -1},
                                         RarePair{"fr", u"\u30AB\u30A2-", u"\u30AB\u30FC-", -1},
                                         RarePair{"fr", u"a\u30FC", u"aa", 0}, RarePair{"en", u"A\uFF70", u"aa", 0},
                                         RarePair{"fr", u"\u00E9\u30FC", u"\u00E9\u00E9", 0},
                                         RarePair{"fr", u"e\u0301\u30FC", u"e\u0301e", 0},
                                         RarePair{"en", u"\u00E6z", u"\u00E6\u30FC", -1},
                                         RarePair{"fr", u" ", u"\u30FC", -1}, RarePair{"fr", u"\u4E00", u"\u30FC", -1},
                                         RarePair{"fr", u"\u30FC", u"\uFF70", 0}));

// The iteration marks likewise repeat the kana before them, voiced or not,
// a little lighter than a prolonged sound mark does.
INSTANTIATE_TEST_SUITE_P(IterationMark, PlatformRareOrderTest,
                         testing::Values(RarePair{"fr", u"\u30AB\u30AB", u"\u30AB\u30FD", -1},
                                         RarePair{"fr", u"\u30AB\u30FD", u"\u30AB\u30AC", -1},
                                         RarePair{"en", u"\u30AB\u30AC", u"\u30AB\u30FE", -1},
                                         RarePair{"fr", u"\u304B\u309D", u"\u304B\u304C", -1},
                                         RarePair{"en", u"\u3046\u3094", u"\u3046\u309E", -1},
                                         RarePair{"fr", u"\u30A2\u30FD", u"\u30A2\u30FC", -1},
                                         RarePair{"fr", u"a\u30FD", u"aa", 0},
                                         RarePair{"en", u"\u30FD", u"\u30FC", 0}));

// 々 and the vertical iteration marks weigh as ゝ and ゞ do: a copy of what
// stands before them, accents such as ʼ aside; after a kana a little heavier
// than the kana it gives; at the start, after everything.
INSTANTIATE_TEST_SUITE_P(IdeographicIterationMark, PlatformRareOrderTest,
                         testing::Values(RarePair{"fr", u"a\u3005", u"aa", 0}, RarePair{"en", u"a\u3005", u"aa", 0},
                                         RarePair{"fr", u"a\u303B", u"aa", 0},
                                         RarePair{"fr", u"a\u02BC\u3005", u"a\u02BCa", 0},
                                         RarePair{"fr", u"a\u02BC\u02BC", u"a\u02BC\u3005", -1},
                                         RarePair{"fr", u"\u304F\u304E", u"\u304F\u3005", -1},
                                         RarePair{"fr", u"\u304F\u304Ea", u"\u304F\u3005", -1},
                                         RarePair{"fr", u"\u304F\u309E", u"\u304F\u3005", -1},
                                         RarePair{"fr", u"\u30AF\u30B0", u"\u30AF\u3032", -1},
                                         RarePair{"en", u"\u3005", u"\u309D", 0}));

// After a word mark a repeat mark has nothing to repeat: whichever it is, it
// weighs before every other character, lighter after a lighter word mark.
INSTANTIATE_TEST_SUITE_P(RepeatMarkAfterWordMark, PlatformRareOrderTest,
                         testing::Values(RarePair{"fr", u"\u30AF-\u309E", u"\u30AFa", -1},
                                         RarePair{"en", u"\u30AF-\u309E", u"\u30AFa", -1},
                                         RarePair{"fr", u"\u30AF-\u309E", u"\u30AF\t", -1},
                                         RarePair{"fr", u"-\u309Da", u"a", -1},
                                         RarePair{"fr", u"\u30AF-\u309D", u"\u30AF-\u30FC", 0},
                                         RarePair{"fr", u"\u30AF-\u309D\u309D", u"\u30AF-\u309Da", -1},
                                         RarePair{"fr", u"\u30AF'\u309Eb", u"\u30AF-\u309Ea", -1},
                                         RarePair{"fr", u"\u30AF-\u309Eb", u"\u30AF\u2013\u309Ea", -1},
                                         RarePair{"fr", u"\u30AF\uFF07\u309Eb", u"\u30AF\uFF0D\u309Ea", -1}));

// A line's repeat marks weigh in the final tie before its word marks.
INSTANTIATE_TEST_SUITE_P(RepeatMarkBeforeWordMarks, PlatformRareOrderTest,
                         testing::Values(RarePair{"fr", u"-\u3044\u309D", u"\u3044\u30FC", -1},
                                         RarePair{"en", u"-\u3044\u309D", u"\u3044\u30FC", -1},
                                         RarePair{"fr", u"-\u3044\u3044", u"\u3044\u309D", -1},
                                         RarePair{"fr", u"\u3044\u30FC", u"-\u3044\u30FC", -1}));

// The kana sound marks weigh lighter than any accent (ブ before プ before フ
// with an accent), and the platform adds an accent after them to them.
INSTANTIATE_TEST_SUITE_P(
    KanaSoundMarks, PlatformRareOrderTest,
    testing::Values(RarePair{"fr", u"\u30D6", u"\u30D5\u0301", -1}, RarePair{"en", u"\u30D6", u"\u30D5\u0301", -1},
                    RarePair{"fr", u"\u30D6", u"\u30D7", -1}, RarePair{"fr", u"\u30D7", u"\u30D5\u030D", -1},
                    RarePair{"fr", u"\u30D7", u"\u30D6\u0301", -1}, RarePair{"en", u"\u30D7", u"\u30D6\u0301", -1},
                    RarePair{"fr", u"\u30D5\u0301", u"\u30D6\u0301", -1}));

} // namespace
