#include "TStringList.h"
#include "TestCollations.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

// The lists only carry object references; any address will do.
class TObject {};

namespace {


std::vector<std::u16string> LinesOf(const TStrings& List)
{
    std::vector<std::u16string> Lines;
    for (std::size_t I = 0; I < List.Count(); ++I)
        Lines.emplace_back(List.Get(I));
    return Lines;
}

class TStringListTest : public testing::Test {
protected:
    TStringListTest()
    {
        const std::array<std::u16string_view, 4> Lines {u"poire", u"Abricot", u"", u"pomme"};
        for (std::size_t I = 0; I < Lines.size(); ++I)
            List.Add(Lines[I], &Objects[I]);
    }

    std::array<TObject, 4> Objects;
    TStringList List {French()};
};

TEST_F(TStringListTest, SortMovesObjectsWithTheirLines)
{
    List.Sort();
    EXPECT_EQ(LinesOf(List), (std::vector<std::u16string> {u"", u"Abricot", u"poire", u"pomme"}));
    EXPECT_EQ(List.GetObject(0), &Objects[2]);
    EXPECT_EQ(List.GetObject(1), &Objects[1]);
    EXPECT_EQ(List.GetObject(2), &Objects[0]);
    EXPECT_EQ(List.GetObject(3), &Objects[3]);
}

TEST_F(TStringListTest, ExchangeItemsSwapsLineAndObject)
{
    List.ExchangeItems(0, 3);
    EXPECT_EQ(List.Get(0), u"pomme");
    EXPECT_EQ(List.GetObject(0), &Objects[3]);
    EXPECT_EQ(List.Get(3), u"poire");
    EXPECT_EQ(List.GetObject(3), &Objects[0]);
}

TEST_F(TStringListTest, AssignReplacesWithCopies)
{
    TStringList Copy(French());
    Copy.Add(u"ancienne ligne");
    Copy.Assign(List);
    EXPECT_EQ(LinesOf(Copy), LinesOf(List));
    EXPECT_EQ(Copy.GetObject(1), &Objects[1]);
    // The copy owns its text: changing the source leaves it alone.
    List.Clear();
    EXPECT_EQ(Copy.Get(0), u"poire");
    Copy.Assign(Copy);
    EXPECT_EQ(Copy.Count(), 4u);
}

TEST_F(TStringListTest, CustomSortUsesTheGivenOrder)
{
    List.CustomSort([](const TStringList& L, std::size_t I, std::size_t J) {
        const auto A = L.Get(I).size();
        const auto B = L.Get(J).size();
        return A < B ? -1 : (A > B ? 1 : 0);
    });
    EXPECT_EQ(LinesOf(List), (std::vector<std::u16string> {u"", u"pomme", u"poire", u"Abricot"}));
    EXPECT_EQ(List.GetObject(3), &Objects[1]);
}

TEST_F(TStringListTest, CompareStringsIgnoresCaseOnly)
{
    EXPECT_EQ(List.CompareStrings(u"Pomme", u"pomme"), 0);
    EXPECT_EQ(List.CompareStrings(u"pomme", u"poire"), 1);
    EXPECT_EQ(List.CompareStrings(u"cote", u"côte"), -1);
}

// The same list sorted again, then grown and sorted once more: nothing of an
// earlier sort may leak into the next one.
TEST(TStringListResortTest, SortsTheSameListAgain)
{
    TStringList List(French());
    for (std::u16string_view Line : {u"Paris", u"paris", u"PARIS"})
        List.Add(Line);
    List.Sort();
    EXPECT_EQ(LinesOf(List), (std::vector<std::u16string> {u"PARIS", u"paris", u"Paris"}));
    List.Sort();
    EXPECT_EQ(LinesOf(List), (std::vector<std::u16string> {u"Paris", u"paris", u"PARIS"}));
    List.Add(u"zèbre");
    List.Add(u"Abricot");
    List.ExchangeItems(3, 4);
    List.Sort();
    // Worked through the procedure by hand: the equal lines end up neither
    // in their earlier order nor reversed.
    EXPECT_EQ(LinesOf(List), (std::vector<std::u16string> {u"Abricot", u"PARIS", u"Paris", u"paris", u"zèbre"}));
}

TEST(TStringListSmallTest, SortLeavesShortListsAlone)
{
    TStringList List(French());
    List.Sort();
    EXPECT_EQ(List.Count(), 0u);
    List.Add(u"seule");
    List.Sort();
    EXPECT_EQ(LinesOf(List), std::vector<std::u16string> {u"seule"});
    EXPECT_THROW(List.Get(1), std::out_of_range);
}

} // namespace
