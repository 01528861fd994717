#pragma once

#include "LineCollation.h"

#include <string_view>

// On Windows the order is the user's locale, which the system takes from the
// test's environment (LANG): ctest runs this suite under fr_FR with the tests
// that expect French order, and under en_US with those that expect English.
inline const lindavo::LineCollation& French()
{
    return lindavo::LineCollation::User();
}

inline const lindavo::LineCollation& English()
{
    return lindavo::LineCollation::User();
}

// Windows weighs accents from the start of the word for French (France) too.
inline constexpr std::u16string_view FrenchAccentsSorted = u"cote\r\ncoté\r\ncôte\r\ncôté\r\n";
