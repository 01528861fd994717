#pragma once

#include "LineCollation.h"

// The collations the core tests sort with, built once: the tests never
// depend on the machine's locale settings.
inline const lindavo::LineCollation& French()
{
    static const lindavo::LineCollation Collation("fr_FR");
    return Collation;
}

inline const lindavo::LineCollation& English()
{
    static const lindavo::LineCollation Collation("en_US");
    return Collation;
}
