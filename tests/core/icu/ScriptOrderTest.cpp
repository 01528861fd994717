// The order of scripts, as the platform's comparison gives it under each
// locale (CompareStringW with NORM_IGNORECASE, as Wine 8 answers it): every pair
// below was asked of tools/platform-order under Wine with the same locale. The
// locales whose own tailoring moves a script first (Greek, Cyrillic, Japanese,
// Korean, Chinese) still follow the platform's order.
#include "LineCollation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using lindavo::LineCollation;

struct ScriptCase {
    const char* Locale;
    std::u16string_view S1;
    std::u16string_view S2;
};

class ScriptOrderTest : public testing::TestWithParam<ScriptCase> {};

TEST_P(ScriptOrderTest, FirstBeforeSecond)
{
    const ScriptCase& Case = GetParam();
    const LineCollation Collation(Case.Locale);
    std::vector<std::uint8_t> K1;
    std::vector<std::uint8_t> K2;
    Collation.AppendKey(Case.S1, K1);
    Collation.AppendKey(Case.S2, K2);
    EXPECT_LT(LineCollation::CompareKeys(K1.data(), K1.size(), K2.data(), K2.size()), 0);
}

// The neutral order: Latin, Greek, Cyrillic, Armenian, Georgian, Coptic, kana,
// Hebrew, Arabic, the other scripts, Hangul, Han. Han last also shows that the
// reordering did not overflow ICU's weights, which sorts Han first.
INSTANTIATE_TEST_SUITE_P(Neutral, ScriptOrderTest,
                         testing::Values(ScriptCase{"fr_FR", u"מネ", u"מؤ"}, ScriptCase{"fr_FR", u"ネ", u"א"},
                                         ScriptCase{"en_US", u"ネ", u"א"}, ScriptCase{"en_US", u"α", u"а"},
                                         ScriptCase{"en_US", u"ա", u"ა"}, ScriptCase{"en_US", u"ⲁ", u"あ"},
                                         ScriptCase{"en_US", u"ا", u"क"}, ScriptCase{"en_US", u"क", u"가"},
                                         ScriptCase{"en_US", u"ㄅ", u"ㄱ"}, ScriptCase{"en_US", u"あ", u"ㄱ"},
                                         ScriptCase{"en_US", u"가", u"一"}, ScriptCase{"en_US", u"z", u"一"}));

// Locales whose CLDR tailoring reorders scripts, which the platform does not.
INSTANTIATE_TEST_SUITE_P(OwnReordering, ScriptOrderTest,
                         testing::Values(ScriptCase{"el_GR", u"a", u"α"}, ScriptCase{"el_GR", u"z", u"ω"},
                                         ScriptCase{"ru_RU", u"z", u"я"}, ScriptCase{"ru_RU", u"α", u"а"},
                                         ScriptCase{"ru_RU", u"ネ", u"א"}, ScriptCase{"bg_BG", u"z", u"а"},
                                         ScriptCase{"uk_UA", u"z", u"а"}, ScriptCase{"hr_HR", u"α", u"а"},
                                         ScriptCase{"ja_JP", u"α", u"あ"}, ScriptCase{"ja_JP", u"あ", u"一"},
                                         ScriptCase{"el_GR", u"א", u"一"}, ScriptCase{"ko_KR", u"a", u"가"},
                                         ScriptCase{"ko_KR", u"ア", u"가"}, ScriptCase{"ko_KR", u"א", u"가"},
                                         ScriptCase{"ko_KR", u"z", u"一"}, ScriptCase{"zh_CN", u"a", u"一"},
                                         ScriptCase{"zh_CN", u"ア", u"一"}));

} // namespace
