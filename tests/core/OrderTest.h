#pragma once

#include "LineCollation.h"
#include "TestCollations.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>
#include <vector>

// Two lines and their expected order under one language ("fr" or "en"):
// the platforms' own tables instantiate OrderTest with theirs too.
struct OrderCase {
    const char* Locale;
    std::u16string_view S1;
    std::u16string_view S2;
    int Expected;
};

inline const lindavo::LineCollation& ByName(const char* Locale)
{
    return std::string_view(Locale) == "fr" ? French() : English();
}

// The key of a line on its own: the order the sort itself uses.
inline int KeyOrder(const lindavo::LineCollation& Collation, std::u16string_view S1, std::u16string_view S2)
{
    std::vector<std::uint8_t> K1;
    std::vector<std::uint8_t> K2;
    Collation.AppendKey(S1, K1);
    Collation.AppendKey(S2, K2);
    return lindavo::LineCollation::CompareKeys(K1.data(), K1.size(), K2.data(), K2.size());
}

class OrderTest : public testing::TestWithParam<OrderCase> {};
