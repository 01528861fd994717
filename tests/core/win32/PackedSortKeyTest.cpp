/*
 * Checks that lindavo::PackSortKey rewrites a platform sort key into shorter bytes whose plain
 * byte order is the keys' own order. Packed runs the packer and trims its output, and Order turns
 * any two byte strings into -1, 0 or 1 so that two orders can be compared as numbers. The
 * parameterized cases sit where one kind of packed code meets the next, the random test checks
 * every pair of generated keys, and the last test checks the exact bytes of one word.
 */
#include "PackedSortKey.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Packed(const Bytes& Key)
{
    // The output gets two bytes of room for each key byte, and the resize keeps only the count
    // PackSortKey returns.
    Bytes Out(2 * Key.size());
    Out.resize(lindavo::PackSortKey(Key.data(), Key.size(), Out.data()));
    return Out;
}

int Order(const Bytes& A, const Bytes& B)
{
    // Uses std::vector's lexicographic order, so a prefix comes first: {0x0E} against {0x0E, 0x00}
    // gives -1.
    return A < B ? -1 : (B < A ? 1 : 0);
}

struct PackCase {
    const char* Name;
    Bytes Lower;
    Bytes Higher;
};

class PackedOrder : public testing::TestWithParam<PackCase> {};

// Where the codes of two kinds of pieces meet.
TEST_P(PackedOrder, KeepsTheOrderOfTheKeys)
{
    // Each Lower key sorts below its Higher key as bytes, so the packed forms must keep that
    // order.
    EXPECT_LT(Packed(GetParam().Lower), Packed(GetParam().Higher));
}

INSTANTIATE_TEST_SUITE_P(
    Edges, PackedOrder,
    testing::Values(PackCase{"ShorterFirst", {0x0E, 0x02, 0x01}, {0x0E, 0x02, 0x01, 0x00}},
                    PackCase{"LatinAtTheEndBeforeAPair", {0x0E}, {0x0E, 0x00}},
                    PackCase{"BelowLatinBeforeLatin", {0x0D, 0xFF}, {0x0E, 0x00}},
                    PackCase{"LastOneBytePairBeforeLongPair", {0x0E, 0xBE, 0xFF}, {0x0E, 0xBF, 0x00}},
                    PackCase{"LongPairsInOrder", {0x0E, 0xBF, 0xFF}, {0x0E, 0xC0}},
                    PackCase{"LongPairBeforeHighByte", {0x0E, 0xFF, 0xFF}, {0x0F, 0x00}},
                    PackCase{"HighBytes", {0xCF, 0xFF}, {0xFF, 0x00}},
                    PackCase{"PairsReadFromTheStart", {0x0E, 0x0E, 0x0E}, {0x0E, 0x0E, 0x0F}},
                    PackCase{"WeightsOfTwoLetters", {0x0E, 0x02, 0x0E, 0x91}, {0x0E, 0x02, 0x0E, 0xA9}}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// Random keys over the bytes where codes change: every pair orders as the
// keys do, and equal keys only pack the same.
TEST(PackedSortKeyTest, OrdersEveryPairAsTheKeys)
{
    // 0x0E is listed three times, so it is drawn three times as often and keys often hold 0x0E-led
    // pairs like those before each letter below.
    const std::uint8_t Alphabet[] = {0x00, 0x01, 0x02, 0x0D, 0x0E, 0x0E, 0x0E, 0x0F, 0x10,
                                     0x7F, 0xBE, 0xBF, 0xC0, 0xCD, 0xCE, 0xCF, 0xFE, 0xFF};
    std::mt19937 Random(20261215);
    std::uniform_int_distribution<std::size_t> Pick(0, std::size(Alphabet) - 1);
    // A length of 0 puts empty keys among the cases.
    std::uniform_int_distribution<std::size_t> Length(0, 6);
    std::vector<Bytes> Keys(600);
    for (Bytes& Key : Keys)
        for (std::size_t I = Length(Random); I > 0; --I)
            Key.push_back(Alphabet[Pick(Random)]);
    std::vector<Bytes> Packs;
    for (const Bytes& Key : Keys)
        Packs.push_back(Packed(Key));
    for (std::size_t I = 0; I < Keys.size(); ++I)
        for (std::size_t J = 0; J < Keys.size(); ++J)
            ASSERT_EQ(Order(Packs[I], Packs[J]), Order(Keys[I], Keys[J])) << "keys " << I << " and " << J;
}

TEST(PackedSortKeyTest, LatinLettersTakeOneByteEach)
{
    // "abaisse" as the system keys it: seven letters, four separators, the end.
    const Bytes Key{0x0E, 0x02, 0x0E, 0x09, 0x0E, 0x02, 0x0E, 0x32, 0x0E, 0x91,
                    0x0E, 0x91, 0x0E, 0x21, 0x01, 0x01, 0x01, 0x01, 0x00};
    // Each 0x0E pair becomes its second byte plus 0x0F, as 0x02 becomes 0x11 and 0x91 becomes
    // 0xA0, while the separators and the end pass unchanged: 19 bytes become 12.
    EXPECT_EQ(Packed(Key), (Bytes{0x11, 0x18, 0x11, 0x41, 0xA0, 0xA0, 0x30, 0x01, 0x01, 0x01, 0x01, 0x00}));
}

} // namespace
