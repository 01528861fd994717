#include "ReplacedTexts.h"

#include <gtest/gtest.h>

#include <string>

namespace {

ReplacedText TextOf(std::size_t Bytes)
{
    return ReplacedTextOf(std::string(Bytes, 'x'));
}

} // namespace

// The budget counts the texts the steps hold now: an undone step holds the
// text it took back, and steps dropped or cleared hold nothing.
TEST(ReplacedTexts, BudgetCountsTheTextsHeldNow)
{
    ReplacedTexts Kept(50);
    EXPECT_TRUE(Kept.Fits(50));
    EXPECT_FALSE(Kept.Fits(51));

    const int First = Kept.Add(TextOf(20));
    Kept.Add(TextOf(20));
    EXPECT_TRUE(Kept.Fits(10));
    EXPECT_FALSE(Kept.Fits(11));

    ASSERT_TRUE(Kept.Exchange(First, TextOf(30), true));
    EXPECT_TRUE(Kept.Fits(0));
    EXPECT_FALSE(Kept.Fits(1));

    Kept.DropUndone();
    EXPECT_TRUE(Kept.Fits(30));
    EXPECT_FALSE(Kept.Fits(31));
    EXPECT_FALSE(Kept.Exchange(First, TextOf(1), false)) << "a dropped step is no longer kept";

    Kept.Clear();
    EXPECT_TRUE(Kept.Fits(50));
}
