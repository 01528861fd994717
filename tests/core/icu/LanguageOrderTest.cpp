// The order of letters per language, as the platform's comparison gives it
// under that language's locale (CompareStringW(LOCALE_USER_DEFAULT,
// NORM_IGNORECASE) under Wine 8): every case below was asked of
// tools/platform-order with that locale. The rules behind most of them are
// LanguageTailorings.inc; the rest are the locale's own.
#include "LineCollation.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using lindavo::LineCollation;

struct LanguageCase {
    const char* Locale;
    std::u16string_view S1;
    std::u16string_view S2;
    int Expected;
};

const LineCollation& CollationFor(const std::string& Locale)
{
    static std::map<std::string, LineCollation> Opened;
    return Opened.try_emplace(Locale, Locale).first->second;
}

class LanguageOrderTest : public testing::TestWithParam<LanguageCase> {};

TEST_P(LanguageOrderTest, OrdersAsThePlatformUnderTheLocale)
{
    const LanguageCase& Case = GetParam();
    const LineCollation& Collation = CollationFor(Case.Locale);
    std::vector<std::uint8_t> K1;
    std::vector<std::uint8_t> K2;
    Collation.AppendKey(Case.S1, K1);
    Collation.AppendKey(Case.S2, K2);
    EXPECT_EQ(Collation.ReferenceCompare(Case.S1, Case.S2), Case.Expected);
    EXPECT_EQ(LineCollation::CompareKeys(K1.data(), K1.size(), K2.data(), K2.size()), Case.Expected);
}

// Letters of their own after z, where the neutral order weighs æ as ae and ø,
// å as accented o and a.
INSTANTIATE_TEST_SUITE_P(
    OwnLettersAfterZ, LanguageOrderTest,
    testing::Values(LanguageCase{"da_DK", u"adagioens", u"adækvates", -1}, LanguageCase{"da_DK", u"zebra", u"æble", -1},
                    LanguageCase{"da_DK", u"æble", u"øl", -1}, LanguageCase{"da_DK", u"øl", u"ål", -1},
                    LanguageCase{"da_DK", u"Betzy", u"betød", -1},
                    LanguageCase{"nb_NO", u"adelsbreva", u"adelsætter", -1},
                    LanguageCase{"nb_NO", u"abortstandpunkt", u"abortsøknaden", -1},
                    LanguageCase{"sv_SE", u"zon", u"åka", -1}, LanguageCase{"sv_SE", u"åka", u"ärta", -1},
                    LanguageCase{"sv_SE", u"ärta", u"öga", -1}, LanguageCase{"fi_FI", u"zeta", u"åke", -1},
                    LanguageCase{"et_EE", u"sõna", u"šokk", -1}, LanguageCase{"et_EE", u"šokk", u"zoo", -1},
                    LanguageCase{"et_EE", u"zoo", u"žürii", -1}, LanguageCase{"et_EE", u"žürii", u"tee", -1},
                    LanguageCase{"et_EE", u"vesi", u"õun", -1}, LanguageCase{"pl_PL", u"lato", u"łapa", -1},
                    LanguageCase{"pl_PL", u"łapa", u"mama", -1}, LanguageCase{"cs_CZ", u"cena", u"čaj", -1},
                    LanguageCase{"es_ES", u"nube", u"ñu", -1}, LanguageCase{"lv_LV", u"afrika", u"\u0101bele", -1},
                    LanguageCase{"lv_LV", u"oficieris", u"\u014Dzols", -1}, LanguageCase{"lv_LV", u"ikri", u"yoga", -1},
                    LanguageCase{"lv_LV", u"yoga", u"\u012Bss", -1},
                    // The full-width y keeps its place after x.
                    LanguageCase{"lv_LV", u"xz", u"\uFF59", -1}, LanguageCase{"lv_LV", u"yb", u"\uFF59", -1},
                    LanguageCase{"fi_FI", u"szam", u"\u017Fam", -1}, LanguageCase{"fi_FI", u"\u017Fam", u"ta", -1}));

// Pairs of letters that are one letter, and where a language puts one letter.
INSTANTIATE_TEST_SUITE_P(
    Contractions, LanguageOrderTest,
    testing::Values(LanguageCase{"cs_CZ", u"hrad", u"chata", -1}, LanguageCase{"cs_CZ", u"chata", u"ilo", -1},
                    LanguageCase{"sk_SK", u"hora", u"chata", -1}, LanguageCase{"hu_HU", u"cukor", u"csak", -1},
                    LanguageCase{"hu_HU", u"csak", u"dal", -1}, LanguageCase{"hu_HU", u"gyár", u"gázol", 1},
                    LanguageCase{"lt_LT", u"įvykis", u"yla", 1}, LanguageCase{"lt_LT", u"yla", u"jis", -1},
                    LanguageCase{"da_DK", u"ål", u"aal", -1}, LanguageCase{"cs_CZ", u"l\u00B7b", u"la", 1},
                    LanguageCase{"cs_CZ", u"\u0140a", u"l\u00B7b", -1}));

// A letter of the language written as a letter and an accent is that letter
// only when the accent comes right after the letter: after another accent, or
// in a character of its own with a second accent, it is an accent.
INSTANTIATE_TEST_SUITE_P(AccentsAsWritten, LanguageOrderTest,
                         testing::Values(LanguageCase{"fi_FI", u"a\u0323\u0308", u"az", -1},
                                         LanguageCase{"fi_FI", u"\u1EA1\u0308", u"az", -1},
                                         LanguageCase{"fi_FI", u"\u00E4\u0323", u"zz", 1},
                                         LanguageCase{"fi_FI", u"\u01D8", u"y", -1},
                                         LanguageCase{"fi_FI", u"u\u0308\u0301", u"y", 1},
                                         LanguageCase{"lv_LV", u"g\u0323\u0327", u"gz", -1},
                                         LanguageCase{"lv_LV", u"\u0123\u0323", u"gz", 1}));

// The middle dot of Catalan l·l is the punctuation it is elsewhere, before the
// letters: no letter of its own with the l before it.
INSTANTIATE_TEST_SUITE_P(MiddleDot, LanguageOrderTest,
                         testing::Values(LanguageCase{"ca_ES", u"col\u00B7lecci\u00F3", u"colla", -1},
                                         LanguageCase{"ca_ES", u"paral\u00B7lel", u"parallel", -1},
                                         LanguageCase{"es_ES", u"l\u00B7la", u"lla", -1}));

// No letter of two across a hyphen, an ignored character or a change from
// lowercase to uppercase: the platform reads the letters on either side apart.
INSTANTIATE_TEST_SUITE_P(
    LettersKeptApart, LanguageOrderTest,
    testing::Values(LanguageCase{"nb_NO", u"A-aksjer", u"abbed", -1}, LanguageCase{"nb_NO", u"la\u00ADas", u"labb", -1},
                    LanguageCase{"nb_NO", u"aAge", u"abe", -1}, LanguageCase{"nb_NO", u"Aage", u"zebra", 1},
                    LanguageCase{"da_DK", u"CIA-agent", u"CIAbrev", -1}, LanguageCase{"da_DK", u"baAl", u"baz", -1},
                    LanguageCase{"da_DK", u"AAL", u"zebra", 1}, LanguageCase{"cs_CZ", u"cHata", u"czar", -1},
                    LanguageCase{"cs_CZ", u"Chata", u"czar", 1}));

// Ligatures: the same as their letters where the platform says so.
INSTANTIATE_TEST_SUITE_P(Ligatures, LanguageOrderTest,
                         testing::Values(LanguageCase{"fr_FR", u"æble", u"aeble", 0},
                                         LanguageCase{"en_US", u"æble", u"aeble", 0},
                                         LanguageCase{"de_DE", u"äb", u"az", -1}));

// Other scripts, in the platform's order of scripts: Latin first.
INSTANTIATE_TEST_SUITE_P(
    OtherScripts, LanguageOrderTest,
    testing::Values(LanguageCase{"uk_UA", u"абичиїм", u"абичийого", -1}, LanguageCase{"uk_UA", u"zebra", u"абетка", -1},
                    LanguageCase{"ru_RU", u"ёж", u"жук", -1}, LanguageCase{"bg_BG", u"ябълка", u"яйце", -1},
                    LanguageCase{"el_GR", u"άλφα", u"βήτα", -1}, LanguageCase{"ja_JP", u"あい", u"かい", -1},
                    LanguageCase{"ko_KR", u"가나", u"나라", -1}, LanguageCase{"zh_CN", u"中国", u"人民", 1}));

// The tone marks of Chinese written in Latin letters: after the other accents
// of their vowel, where ICU's Chinese order puts them before the vowel alone.
INSTANTIATE_TEST_SUITE_P(PinyinTones, LanguageOrderTest,
                         testing::Values(LanguageCase{"zh_CN", u"a", u"\u01CE", -1},
                                         LanguageCase{"zh_CN", u"\u00E0", u"\u01CE", -1},
                                         LanguageCase{"zh_CN", u"\u01CE", u"\u0101", -1},
                                         LanguageCase{"zh_CN", u"ib", u"\u01D0b", -1},
                                         LanguageCase{"zh_CN", u"\u01F9", u"\u0148", -1}));

// Under Chinese of China the ideographs and Hangul carry no accent: one written
// after them counts with the letter before them, or as an accent at the start
// of the line, which falls on the first letter that carries accents; where it
// stands among them does not count. So does the modifier apostrophe, an accent
// to the platform. Not so under Japanese.
INSTANTIATE_TEST_SUITE_P(AccentsPastUnaccented, LanguageOrderTest,
                         testing::Values(LanguageCase{"zh_CN", u"a\u4F1A\u0300", u"\u00E0\u4F1A", 0},
                                         LanguageCase{"zh_CN", u"b\u4F1A\u0300", u"\u00E0\u4F1A", 1},
                                         LanguageCase{"zh_CN", u"\u00E9\u4F1A\u0300", u"\u00E9\u0300\u4F1A", 0},
                                         LanguageCase{"zh_CN", u"\u4F1A\u0300\u4F1A", u"\u4F1A\u4F1A\u0300", 0},
                                         LanguageCase{"zh_CN", u"\u0300\u4F1A", u"\u4F1A\u0300", 0},
                                         LanguageCase{"zh_CN", u"\u4F1A\u0300\u9EBC", u"\u4F1A\u9EBC\u030C", -1},
                                         LanguageCase{"zh_CN", u"a\uAC00\u0300", u"\u00E0\uAC00", 0},
                                         LanguageCase{"zh_CN", u"a\U00020000\u0300", u"\u00E0\U00020000", 0},
                                         LanguageCase{"zh_CN", u"\u4F1A-\u4F1A\u0300", u"\u0300\u4F1A-\u4F1A", 0},
                                         LanguageCase{"zh_CN", u"a\u02BC\u624B", u"a\u624B\u02BC", 0},
                                         LanguageCase{"zh_CN", u"\u624B\u02BCa", u"\u624Ba\u02BC", -1},
                                         LanguageCase{"ja_JP", u"a\u4F1A\u0300", u"\u00E0\u4F1A", -1}));

// Chinese characters in the locale's own order, which in Chinese and Japanese
// places them among the Hangul syllables (a Japanese one may equal a
// syllable), and compatibility jamo among the syllables: each syllable one
// letter, whatever follows it (가漢 before 각, 堡 between 거 and 걱).
INSTANTIATE_TEST_SUITE_P(
    AmongHangulSyllables, LanguageOrderTest,
    testing::Values(
        LanguageCase{"zh_CN", u"\u55C4", u"\uAC03", -1}, LanguageCase{"zh_CN", u"\u5821", u"\uAC71", -1},
        LanguageCase{"zh_CN", u"\uAC00\u6F22", u"\uAC01", -1}, LanguageCase{"zh_CN", u"\u5728", u"\u4E3B", -1},
        LanguageCase{"zh_CN", u"\u957F", u"\u9577", 1}, LanguageCase{"zh_CN", u"\u5BB0", u"\u5F20", -1},
        LanguageCase{"ja_JP", u"\uAFF4", u"\u4EDD", 0}, LanguageCase{"ja_JP", u"\u4E00", u"\uD530", -1},
        LanguageCase{"ko_KR", u"\u53E4\u6765", u"\uACF5", -1},
        LanguageCase{"ko_KR", u"\uC704\u3140", u"\uC704\uD788", -1}, LanguageCase{"ko_KR", u"\u3131", u"\u1100", -1},
        LanguageCase{"ko_KR", u"\uAC00\u3133", u"\uAC01", -1}, LanguageCase{"ko_KR", u"\u3133", u"\u3134", -1}));

// A conjoining vowel or final jamo is a letter of its own, not part of a
// syllable with the jamo before it: 가 written as two jamo comes before the
// syllable 가, and so does an accent at the start before the syllable's jamo.
// A syllable written as its jamo is one letter, shorter than one with a final
// jamo more, whatever follows it; an accent after its vowel ends it.
INSTANTIATE_TEST_SUITE_P(ConjoiningJamo, LanguageOrderTest,
                         testing::Values(LanguageCase{"ko_KR", u"\u1100\u1161\uD7A3", u"\u1100\u1161\u11A8", -1},
                                         LanguageCase{"ko_KR", u"\u1100\u0301\u1161\uD7A3", u"\u1100\u1161\u11A8", -1},
                                         LanguageCase{"ko_KR", u"\u1100\u1161\u0327\u11A8", u"\u1100\u1161\u11A8", -1},
                                         LanguageCase{"ko_KR", u"\u1100\u1166\u0327\u11B8\u751F",
                                                      u"\u1100\u1166\u11B8\u1108\u1161", -1},
                                         LanguageCase{"ko_KR", u"\u1100\u1161", u"\uAC00", -1},
                                         LanguageCase{"ko_KR", u"\u1100\u1161x", u"\uAC00", -1},
                                         LanguageCase{"ko_KR", u"\u1100\u1161\u11A8", u"\uAC01", -1},
                                         LanguageCase{"ko_KR", u"\u1100\u1161\u11A8", u"\u1100\u1162", -1},
                                         LanguageCase{"ko_KR", u"\u1161", u"\uD7A3", -1},
                                         LanguageCase{"ko_KR", u"\uAC9D", u"\u0327\uAC9D", -1},
                                         LanguageCase{"ko_KR", u"\u0327\uAC9D\uD568", u"\uAC9D\u3158", -1}));

// A voiced sound mark after a kana weighs apart from the voiced kana: after
// its semi-voiced form, in whichever of its forms it is written.
INSTANTIATE_TEST_SUITE_P(KanaSoundMarks, LanguageOrderTest,
                         testing::Values(LanguageCase{"ja_JP", u"\u30D7", u"\u30D5\u3099", -1},
                                         LanguageCase{"ja_JP", u"\u30D6\u30A2", u"\u30D5\u3099\u30A2", -1},
                                         LanguageCase{"ja_JP", u"\u30D5\u3099", u"\u30D5\uFF9E", 0},
                                         LanguageCase{"ja_JP", u"\u30D5\u3099", u"\u30D5\u309A", -1},
                                         LanguageCase{"ja_JP", u"\uFF8C\uFF9E", u"\uFF8C\u3099", 0}));

// The platform adds up the accents on a kana in any order, a voiced sound mark
// written apart among them: after another accent it weighs as before it, and
// an accent on ブ adds to its own voiced sound mark (ブ̣ after プ).
INSTANTIATE_TEST_SUITE_P(KanaSoundMarksWithAccents, LanguageOrderTest,
                         testing::Values(LanguageCase{"ja_JP", u"\u30B3\u030C\u3099", u"\u30B3\u3099\u030C", 0},
                                         LanguageCase{"ja_JP", u"\u30B4", u"\u30B3\u030C\u3099", -1},
                                         LanguageCase{"ja_JP", u"\u30D5\u0301", u"\u30D6\u0301", -1},
                                         LanguageCase{"ja_JP", u"\u30D5\u3099", u"\u30D6\u0301", -1},
                                         LanguageCase{"ja_JP", u"\u30D7", u"\u30D6\u0323", -1},
                                         LanguageCase{"ja_JP", u"\u30B3\u3099\u304F", u"\u30B4\u0303\u304F", -1},
                                         LanguageCase{"ja_JP", u"\u30B7\u3099", u"\u30B8\u02BC", -1}));

// 々 repeats a Chinese character as a kana (一々 as 一一), and after a word
// mark weighs before any character.
INSTANTIATE_TEST_SUITE_P(JapaneseRepeatMarks, LanguageOrderTest,
                         testing::Values(LanguageCase{"ja_JP", u"\u4E00\u3005", u"\u4E00\u4E00", 0},
                                         LanguageCase{"ja_JP", u"\u4E00 ", u"\u4E00\u3005", -1},
                                         LanguageCase{"ja_JP", u"\u30AF-\u309E", u"\u30AF-\u30B0", -1},
                                         LanguageCase{"ja_JP", u"\u2011\u3044\uFF70\u30A9", u"\u3044\u3005\u30A9",
                                                      -1}));

// Two letters are one letter of the language only when nothing stands between
// them and the second is no capital after a small first: Czech cH and c-h are
// c and h, Croatian lJ and l-j are l and j.
INSTANTIATE_TEST_SUITE_P(
    ContractionsKeptApart, LanguageOrderTest,
    testing::Values(LanguageCase{"cs_CZ", u"hz", u"Cha", -1}, LanguageCase{"cs_CZ", u"cHa", u"cia", -1},
                    LanguageCase{"cs_CZ", u"c-ha", u"cia", -1}, LanguageCase{"cs_CZ", u"c\u00ADha", u"cia", -1},
                    LanguageCase{"hr_HR", u"lz", u"lja", -1}, LanguageCase{"hr_HR", u"lJa", u"lza", -1},
                    LanguageCase{"hr_HR", u"l-ja", u"lz", -1}, LanguageCase{"da_DK", u"aAb", u"azb", -1},
                    LanguageCase{"da_DK", u"a-ab", u"azb", -1}));

// Letters of two or three as the platform reads them: a doubled one as a
// letter, then the pair (Hungarian meggy is g, gy), even with an accent on the
// last; two capitals and a small letter as the pair in capitals, then the small
// letter (DZs is dz, s); an accent written apart after one on it (c, s, U+0323
// is cs with a dot below), where one written as one character keeps the letters
// apart (c, ṣ); an accent at the start of a line before the whole letter.
INSTANTIATE_TEST_SUITE_P(
    LettersOfTwoOrThree, LanguageOrderTest,
    testing::Values(LanguageCase{"hu_HU", u"meggy", u"megy", -1}, LanguageCase{"hu_HU", u"asszony", u"aszfalt", -1},
                    LanguageCase{"hu_HU", u"cc\u015D", u"ccs", -1}, LanguageCase{"hu_HU", u"DZsa", u"dzt", -1},
                    LanguageCase{"hu_HU", u"Dzsa", u"dzt", 1}, LanguageCase{"hu_HU", u"DZSa", u"dzt", 1},
                    LanguageCase{"hu_HU", u"cs\u0323", u"cz", 1}, LanguageCase{"hu_HU", u"c\u1E63", u"cz", -1},
                    LanguageCase{"hu_HU", u"kocs\u0327i", u"kocz", 1},
                    LanguageCase{"hu_HU", u"\u0302zs\u00E1k", u"zt", 1},
                    LanguageCase{"hu_HU", u"\u0302dzsa", u"dzt", 1}));

// Cyrillic letters that the platform weighs as a letter and an accent (ё as е
// and diaeresis) take their place among that letter's other accents.
INSTANTIATE_TEST_SUITE_P(CyrillicAccents, LanguageOrderTest,
                         testing::Values(LanguageCase{"ru_RU", u"\u0435\u0302\u0436", u"\u0451\u0436", -1},
                                         LanguageCase{"ru_RU", u"\u0451\u0436", u"\u0435\u030C\u0436", -1},
                                         LanguageCase{"ru_RU", u"\u043F\u0442\u0451\u044B",
                                                      u"\u043F\u0442\u0435\u030C\u044B", -1},
                                         LanguageCase{"bg_BG", u"\u045D", u"\u0438\u0302", -1}));

// An accent at the start of a line weighs less than the same accent on the
// first letter, more than no accent; two accents on one letter weigh as the
// platform adds them, in whichever order and form they come.
INSTANTIATE_TEST_SUITE_P(
    LeadingAndStackedAccents, LanguageOrderTest,
    testing::Values(
        LanguageCase{"en_US", u"ab", u"\u0301ab", -1}, LanguageCase{"en_US", u"\u0301ab", u"\u00E1b", -1},
        LanguageCase{"en_US", u"\u0301\u00E9b", u"\u00E9b", -1}, LanguageCase{"en_US", u"\u0327ab", u"\u00E5b", 0},
        LanguageCase{"el_GR", u"\u0301\u03AD\u03BF\u03B1\u03B1", u"\u03AD\u03BF\u03AC\u03B1", -1},
        LanguageCase{"el_GR", u"\u03AD\u03BF\u03B1\u03B1", u"\u0301\u03AD\u03BF\u03B1\u03B1", 1},
        LanguageCase{"en_US", u"a\u0301\u0301", u"\u00E5", 0},
        LanguageCase{"en_US", u"\u00E4\u0301", u"a\u0301\u0308", 0},
        LanguageCase{"el_GR", u"\u03CA", u"\u03AF\u0301", -1},
        LanguageCase{"el_GR", u"\u03BA\u0390", u"\u03BA\u03AF\u0308", 0},
        LanguageCase{"el_GR", u"\u0390", u"\u03CA\u02BC", -1},
        // ʼ at the start weighs as U+0313 there, between the double acute and the
        // turned comma on the first letter; after a hyphen, as on the letter.
        LanguageCase{"en_US", u"\u02BCab", u"a\u0312b", -1}, LanguageCase{"en_US", u"\u02BCab", u"a\u030Bb", 1},
        LanguageCase{"lt_LT", u"\u02BC\u0117\u017E", u"\u0117\u017E", -1},
        LanguageCase{"lt_LT", u"i\u2212\u2012\u02BC\u0173", u"i\u02BC\u0173", 1},
        // A hyphen after an accent at the start leaves it the first letter's.
        LanguageCase{"en_US", u"\u0301-ab", u"\u00E1b", -1}, LanguageCase{"en_US", u"\u0301-ab", u"\u0301ab", 1},
        LanguageCase{"lt_LT", u"\u02BC\u2013\u0117b", u"\u0117b", -1}));

// Accents in a language's own order, and letters it weighs as another letter
// with an accent: a second accent on them adds up as on that letter.
INSTANTIATE_TEST_SUITE_P(
    AccentsPerLanguage, LanguageOrderTest,
    testing::Values(
        // Czech weighs the diaeresis before the acute, English after.
        LanguageCase{"cs_CZ", u"d\u030C\u0301", u"d\u030C\u0308", 1},
        LanguageCase{"en_US", u"d\u030C\u0301", u"d\u030C\u0308", -1}, LanguageCase{"cs_CZ", u"\u0117", u"\u00EB", -1},
        // Finnish ü is y with an accent between the dot below and the perispomeni.
        LanguageCase{"fi_FI", u"n\u00FCle", u"n\u1EF9le", 1}, LanguageCase{"fi_FI", u"v\u00FC\u0327", u"vy\u0328", 1},
        // Estonian w is v with an accent lighter than any other.
        LanguageCase{"et_EE", u"opv\u0300", u"opw", 1}, LanguageCase{"et_EE", u"gmd\u1E7F", u"gmdw", 1},
        LanguageCase{"et_EE", u"vz", u"w", 1},
        // ẓ and ẃ keep the places of z and w in the platform's table, not the
        // letters' places in Estonian.
        LanguageCase{"et_EE", u"\u1E93", u"x", 1}, LanguageCase{"et_EE", u"\u1E93a", u"zz", 1},
        LanguageCase{"et_EE", u"\u00F6", u"\u1E83", -1}, LanguageCase{"et_EE", u"\u1E83z", u"\u00F6u", -1},
        // Lithuanian ą ū are a and u with their accent among the others, ė is e
        // with an accent between the reversed comma and the dot below.
        LanguageCase{"lt_LT", u"\u0105", u"a\u0327", -1},
        LanguageCase{"lt_LT", u"\u010Dta\u0327\u0328", u"\u010CT\u0105", 1},
        LanguageCase{"lt_LT", u"\u0117u\u0300\u0304\u017Ei", u"\u0117\u016B\u017Ei", 1},
        LanguageCase{"lt_LT", u"e\u0314", u"\u0117", -1}, LanguageCase{"lt_LT", u"\u0117", u"\u1EB9", -1},
        // Lithuanian y is i with an accent, to which one written after it adds
        // (ʼ too, across a hyphen); ý written as one character orders after x.
        LanguageCase{"lt_LT", u"y\u0301", u"i", 0}, LanguageCase{"lt_LT", u"y\u0328", u"\u012F", -1},
        LanguageCase{"lt_LT", u"y\u0327", u"\u00ED", 0}, LanguageCase{"lt_LT", u"y\u0302", u"x", -1},
        LanguageCase{"lt_LT", u"\u00FD", u"x", 1}, LanguageCase{"lt_LT", u"xy\u02BCd\u0117m", u"xy\u2011d\u0117m", -1},
        LanguageCase{"lt_LT", u"\u012Fy\u2010\u02BCh\u016B", u"\u012Fyh\u016B", -1},
        LanguageCase{"et_EE", u"w\u0301b", u"v\u0300b", 0},
        // Lithuanian ū is u with a macron, and a second accent adds to it.
        LanguageCase{"lt_LT", u"u\u0304\u0303", u"\u01D6", 1}, LanguageCase{"lt_LT", u"\u016B\u0303", u"\u01D6", 1},
        LanguageCase{"lt_LT", u"jjs\u016B\u02BCw\uFF0Dd", u"Jjs\u0173wd", 1}));

// A locale of a covered language whose own rules are not those its language's
// were derived over keeps its own: Chinese of Taiwan orders by strokes (一 of
// one stroke before 二 of two, 丁 of two before 中 of four), as the platform
// does under zh-TW, not by reading as under zh-CN (二 èr before 一 yī).
TEST(LanguageOrderFallbackTest, OpensALocaleWithOtherRulesThanItsLanguages)
{
    const LineCollation Taiwan("zh_TW");
    EXPECT_EQ(Taiwan.ReferenceCompare(u"zebra", u"\u4E2D"), -1);
    EXPECT_EQ(Taiwan.ReferenceCompare(u"\u4E00", u"\u4E00"), 0);
    EXPECT_EQ(Taiwan.ReferenceCompare(u"\u4E00", u"\u4E8C"), -1);
    EXPECT_EQ(Taiwan.ReferenceCompare(u"\u4E2D", u"\u4E01"), 1);
}

} // namespace
