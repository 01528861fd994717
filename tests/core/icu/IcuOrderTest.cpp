#include "OrderTest.h"

// Where ICU's order, as Lindavo sets it up, is its own.
INSTANTIATE_TEST_SUITE_P(FrenchIcu, OrderTest, testing::Values(
    // Width is ignored too.
    OrderCase {"fr", u"ｐａｒｉｓ", u"paris", 0},
    // A soft hyphen breaks a tie as a hyphen does.
    OrderCase {"fr", u"co\u00ADop", u"coop", 1},
    // ICU's direct comparison and its sort keys disagree on these two under
    // French accent order; lines order as their keys do.
    OrderCase {"fr", u"t\u3BE9co\u2D00\u0D00\u0900", std::u16string_view(u"t\u3BE9co\u2D00\u0D00\u0000", 7), -1},
    OrderCase {"fr", u"\u0D00\u0900", std::u16string_view(u"\u0D00\u0000", 2), -1}));
