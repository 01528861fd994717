#include "OrderTest.h"

#include <climits>
#include <cstdint>
#include <stdexcept>
#include <string_view>
#include <vector>

// Where the Windows order is its own (word sort, NORM_IGNORECASE only).
INSTANTIATE_TEST_SUITE_P(WindowsFrench, OrderTest,
                         testing::Values(
                             // Width counts: only case is ignored.
                             OrderCase{"fr", u"ｐａｒｉｓ", u"paris", 1},
                             // A soft hyphen is ignored altogether.
                             OrderCase{"fr", u"co\u00ADop", u"coop", 0}));

// The word sort's documented examples.
INSTANTIATE_TEST_SUITE_P(WindowsEnglish, OrderTest,
                         testing::Values(OrderCase{"en", u"co_op", u"coat", -1}, OrderCase{"en", u"coat", u"comb", -1},
                                         OrderCase{"en", u"comb", u"coop", -1}, OrderCase{"en", u"coop", u"co-op", -1},
                                         OrderCase{"en", u"co-op", u"cork", -1}, OrderCase{"en", u"went", u"were", -1},
                                         OrderCase{"en", u"were", u"we're", -1}));

// The system takes lengths as int: a longer line is refused, in French,
// before the system would see a cut length. The view is never read.
TEST(WindowsCollationTest, RefusesLinesLongerThanTheSystemTakes)
{
    const char16_t Short[] = u"a";
    const std::u16string_view Huge(Short, static_cast<std::size_t>(INT_MAX) + 1);
    const lindavo::LineCollation& Collation = French();
    std::vector<std::uint8_t> Keys{1, 2};
    try {
        Collation.AppendKey(Huge, Keys);
        ADD_FAILURE() << "no exception";
    } catch (const std::length_error& Error) {
        EXPECT_STREQ(Error.what(), "Ligne trop longue pour être comparée");
    }
    EXPECT_EQ(Keys, (std::vector<std::uint8_t>{1, 2}));
    EXPECT_THROW(Collation.ReferenceCompare(Huge, u"a"), std::length_error);
    EXPECT_THROW(Collation.ReferenceCompare(u"a", Huge), std::length_error);
}

// An empty line has a key of its own (the system takes no empty source with
// a length), and it orders first, as CompareStringW orders it.
TEST(WindowsCollationTest, EmptyLineHasAKey)
{
    const lindavo::LineCollation& Collation = French();
    std::vector<std::uint8_t> Keys;
    EXPECT_GT(Collation.AppendKey(u"", Keys), 0u);
    EXPECT_EQ(KeyOrder(Collation, u"", u"\u00AD"), Collation.ReferenceCompare(u"", u"\u00AD"));
    EXPECT_EQ(KeyOrder(Collation, u"", u""), 0);
}
