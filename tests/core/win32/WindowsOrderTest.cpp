#include "OrderTest.h"

// Where the Windows order is its own (word sort, NORM_IGNORECASE only).
INSTANTIATE_TEST_SUITE_P(WindowsFrench, OrderTest, testing::Values(
    // Width counts: only case is ignored.
    OrderCase {"fr", u"ｐａｒｉｓ", u"paris", 1},
    // Accents weigh from the start of the word for French (France) too.
    OrderCase {"fr", u"coté", u"côte", -1},
    // A soft hyphen is ignored altogether.
    OrderCase {"fr", u"co\u00ADop", u"coop", 0}));

// The word sort's documented examples.
INSTANTIATE_TEST_SUITE_P(WindowsEnglish, OrderTest, testing::Values(
    OrderCase {"en", u"co_op", u"coat", -1},
    OrderCase {"en", u"coat", u"comb", -1},
    OrderCase {"en", u"comb", u"coop", -1},
    OrderCase {"en", u"coop", u"co-op", -1},
    OrderCase {"en", u"co-op", u"cork", -1},
    OrderCase {"en", u"went", u"were", -1},
    OrderCase {"en", u"were", u"we're", -1}));
