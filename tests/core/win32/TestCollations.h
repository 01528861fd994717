#pragma once

#include "LineCollation.h"

// On Windows the order is the user's locale, which Wine takes from the test's
// environment (LC_ALL, else LANG): ctest runs this suite under fr_FR with the
// tests that expect French order, and under en_US with those that expect English.
inline const lindavo::LineCollation& French()
{
    return lindavo::LineCollation::User();
}

inline const lindavo::LineCollation& English()
{
    return lindavo::LineCollation::User();
}
