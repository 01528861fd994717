/*
 * Tests how locale names map to the platform's names. POSIX forms (language, territory, codeset,
 * modifier) and platform forms in any letter case or with underscores map to one canonical
 * platform name. An empty result stands for the neutral order, and nullopt stands for a name the
 * platform lacks. UserPlatformLocaleName is given LC_ALL, LC_COLLATE and LANG in that order, and
 * the first non-empty value decides on its own.
 */
#include "LocaleNames.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

namespace {

using lindavo::PlatformLocaleName;
using lindavo::UserPlatformLocaleName;

// Platform holds nullopt for an unknown name, and an empty string for the neutral order.
struct NameCase {
    const char* Given;
    std::optional<std::string_view> Platform;
};

class PlatformLocaleNameTest : public testing::TestWithParam<NameCase> {};

TEST_P(PlatformLocaleNameTest, MeansThePlatformsLocale)
{
    EXPECT_EQ(PlatformLocaleName(GetParam().Given), GetParam().Platform);
}

// The codeset is dropped, and so is a modifier that names no script or variant. For example,
// "fr_FR@nonsense" still gives fr-FR, but an unknown territory ("fr_XX") or language gives
// nullopt.
INSTANTIATE_TEST_SUITE_P(Posix, PlatformLocaleNameTest,
                         testing::Values(NameCase{"fr_FR.UTF-8", "fr-FR"}, NameCase{"fr_FR", "fr-FR"},
                                         NameCase{"fr_CA.utf8", "fr-CA"}, NameCase{"de_DE.ISO-8859-15@euro", "de-DE"},
                                         NameCase{"de_DE@euro", "de-DE"}, NameCase{"ja_JP.UTF-8", "ja-JP"},
                                         NameCase{"ko_KR.UTF-8", "ko-KR"}, NameCase{"zh_TW.UTF-8", "zh-TW"},
                                         NameCase{"zh_CN.UTF-8", "zh-CN"}, NameCase{"zh_HK.UTF-8", "zh-HK"},
                                         // Where the platform names each script, the POSIX name without a
                                         // modifier is written in the script of its glibc locale.
                                         NameCase{"sr_RS.UTF-8", "sr-Cyrl-RS"},
                                         NameCase{"sr_RS.UTF-8@latin", "sr-Latn-RS"},
                                         NameCase{"sr_RS@latin", "sr-Latn-RS"}, NameCase{"sr_ME.UTF-8", "sr-Cyrl-ME"},
                                         NameCase{"uz_UZ.UTF-8", "uz-Latn-UZ"},
                                         NameCase{"uz_UZ@cyrillic", "uz-Cyrl-UZ"},
                                         NameCase{"ks_IN@devanagari", "ks-Deva-IN"},
                                         NameCase{"ca_ES@valencia", "ca-ES-valencia"}, NameCase{"ca_ES.UTF-8", "ca-ES"},
                                         // A language alone: the locale the platform takes for it, which sorts
                                         // as it does.
                                         NameCase{"fr", "fr-FR"}, NameCase{"de.UTF-8", "de-DE"}, NameCase{"C", ""},
                                         NameCase{"C.UTF-8", ""}, NameCase{"POSIX", ""}, NameCase{"", ""},
                                         NameCase{"xx_YY.UTF-8", std::nullopt}, NameCase{"fr_XX", std::nullopt},
                                         NameCase{"abcdefghijkl", std::nullopt}, NameCase{"fr_FR@nonsense", "fr-FR"}));

// Letter case is normalized ("FR-fr") and underscores may separate parts ("sr_latn_rs"). A script
// alone fills in the territory ("sr-Cyrl" gives sr-Cyrl-RS). A sort suffix after an underscore is
// kept when the platform knows it, and otherwise the whole name is nullopt.
INSTANTIATE_TEST_SUITE_P(Platform, PlatformLocaleNameTest,
                         testing::Values(NameCase{"fr-FR", "fr-FR"}, NameCase{"FR-fr", "fr-FR"},
                                         NameCase{"sr-Latn-RS", "sr-Latn-RS"}, NameCase{"sr_latn_rs", "sr-Latn-RS"},
                                         NameCase{"sr-Cyrl", "sr-Cyrl-RS"}, NameCase{"de-DE_phoneb", "de-DE_phoneb"},
                                         NameCase{"zh-TW_radstr", "zh-TW_radstr"},
                                         NameCase{"es-ES_tradnl", "es-ES_tradnl"}, NameCase{"zh-Hant", "zh-HK"},
                                         // A script the locale's name leaves out, as BCP 47 tags may give it.
                                         NameCase{"zh-Hant-TW", "zh-TW"}, NameCase{"zh-Hans-CN", "zh-CN"},
                                         NameCase{"zh-Hans-HK", "zh-Hans-HK"}, NameCase{"zh-Hant-HK", "zh-HK"},
                                         NameCase{"ja-Jpan-JP", "ja-JP"}, NameCase{"fr-Latn-FR", "fr-FR"},
                                         NameCase{"fr-Cyrl-FR", std::nullopt}, NameCase{"de-DE_nonsense", std::nullopt},
                                         NameCase{"sr-Grek-RS", std::nullopt}));

// Empty strings stand for unset variables.
struct VariablesCase {
    const char* LcAll;
    const char* LcCollate;
    const char* Lang;
    std::string_view Platform;
};

class UserPlatformLocaleNameTest : public testing::TestWithParam<VariablesCase> {};

TEST_P(UserPlatformLocaleNameTest, FirstSetVariableWins)
{
    const VariablesCase& Case = GetParam();
    // The braced list passes the values in the order LC_ALL, LC_COLLATE, LANG.
    EXPECT_EQ(UserPlatformLocaleName({Case.LcAll, Case.LcCollate, Case.Lang}), Case.Platform);
}

// An empty value is skipped. A set value decides even when it means the neutral order, as "C" in
// LC_ALL shows. All three empty gives the neutral order.
INSTANTIATE_TEST_SUITE_P(Order, UserPlatformLocaleNameTest,
                         testing::Values(VariablesCase{"fr_FR.UTF-8", "sv_SE.UTF-8", "en_US.UTF-8", "fr-FR"},
                                         VariablesCase{"", "sv_SE.UTF-8", "en_US.UTF-8", "sv-SE"},
                                         VariablesCase{"", "", "sr_RS.UTF-8@latin", "sr-Latn-RS"},
                                         VariablesCase{"", "", "", ""},
                                         VariablesCase{"C", "fr_FR.UTF-8", "fr_FR.UTF-8", ""},
                                         // A name the platform lacks gives the neutral order, not the next variable.
                                         VariablesCase{"xx_YY.UTF-8", "fr_FR.UTF-8", "", ""},
                                         VariablesCase{"", "POSIX", "fr_FR.UTF-8", ""}));

} // namespace
