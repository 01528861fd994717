/*
 * Checks how POSIX locale names become ICU locale ids and which environment value chooses the
 * collation locale. The conversion drops any codeset after the dot and any modifier after @. The
 * exceptions are latin and cyrillic, which become a script subtag (sr_RS@latin gives sr_Latn_RS).
 * C, C.UTF-8, POSIX and the empty name map to root. The three values are given as LC_ALL,
 * LC_COLLATE, LANG, and the first non-empty one decides.
 */
#include "CollationLocale.h"

#include <gtest/gtest.h>

namespace {

using lindavo::CollationLocale;
using lindavo::IcuLocaleFromPosix;

struct PosixCase {
    const char* Posix;
    const char* Icu;
};

class IcuLocaleFromPosixTest : public testing::TestWithParam<PosixCase> {};

TEST_P(IcuLocaleFromPosixTest, Converts)
{
    EXPECT_EQ(IcuLocaleFromPosix(GetParam().Posix), GetParam().Icu);
}

INSTANTIATE_TEST_SUITE_P(Names, IcuLocaleFromPosixTest,
                         testing::Values(PosixCase{"fr_FR.UTF-8", "fr_FR"}, PosixCase{"fr_FR.utf8", "fr_FR"},
                                         PosixCase{"fr_CA", "fr_CA"}, PosixCase{"de_DE.ISO-8859-15@euro", "de_DE"},
                                         PosixCase{"de_DE@euro", "de_DE"}, PosixCase{"sr_RS@latin", "sr_Latn_RS"},
                                         PosixCase{"sr_RS.UTF-8@latin", "sr_Latn_RS"},
                                         PosixCase{"uz_UZ@cyrillic", "uz_Cyrl_UZ"},
                                         PosixCase{"ca_ES@valencia", "ca_ES"}, PosixCase{"sv", "sv"},
                                         PosixCase{"C", "root"}, PosixCase{"C.UTF-8", "root"},
                                         PosixCase{"POSIX", "root"}, PosixCase{"", "root"}));

struct EnvironmentCase {
    const char* LcAll;
    const char* LcCollate;
    const char* Lang;
    const char* Icu;
};

class CollationLocaleTest : public testing::TestWithParam<EnvironmentCase> {};

TEST_P(CollationLocaleTest, FirstNonEmptyWins)
{
    const EnvironmentCase& Case = GetParam();
    // The first non-empty value wins even when it is C or POSIX: the later fr_FR settings are
    // ignored and the result is root.
    EXPECT_EQ(CollationLocale({Case.LcAll, Case.LcCollate, Case.Lang}), Case.Icu);
}

INSTANTIATE_TEST_SUITE_P(Order, CollationLocaleTest,
                         testing::Values(EnvironmentCase{"fr_FR.UTF-8", "sv_SE.UTF-8", "en_US.UTF-8", "fr_FR"},
                                         EnvironmentCase{"", "sv_SE.UTF-8", "en_US.UTF-8", "sv_SE"},
                                         EnvironmentCase{"", "", "en_US.UTF-8", "en_US"},
                                         EnvironmentCase{"", "", "", "root"},
                                         EnvironmentCase{"C", "fr_FR.UTF-8", "fr_FR.UTF-8", "root"},
                                         EnvironmentCase{"", "POSIX", "fr_FR.UTF-8", "root"}));

} // namespace
