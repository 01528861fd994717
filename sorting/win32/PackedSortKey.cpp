/*
 * Packs a system sort key, in one pass from its start, into the shorter code that the header
 * describes.
 */
#include "PackedSortKey.h"

namespace lindavo {

namespace {

constexpr std::uint8_t Latin = 0x0E;
constexpr std::uint8_t FirstPairCode = 0x0F;
// 0xCD - 0x0F is 0xBE, the largest weight that still fits in one byte.
constexpr std::uint8_t LastOneBytePair = 0xCD - FirstPairCode;
constexpr std::uint8_t LongPair = 0xCE;
constexpr std::uint8_t HighByte = 0xCF;

} // namespace

std::size_t PackSortKey(const std::uint8_t* Key, std::size_t Length, std::uint8_t* Out)
{
    std::uint8_t* const Start = Out;
    std::size_t I = 0;
    while (I < Length) {
        const std::uint8_t B = Key[I];
        // A lone 0x0E as the last byte has no weight after it, so it is copied as it is.
        if (B < Latin || (B == Latin && I + 1 == Length)) {
            *Out++ = B;
            ++I;
        } else if (B == Latin) {
            const std::uint8_t Weight = Key[I + 1];
            // For example, weight 0x41 becomes 0x0F + 0x41 = 0x50, and weight 0xC0 becomes CE C0.
            if (Weight <= LastOneBytePair) {
                *Out++ = static_cast<std::uint8_t>(FirstPairCode + Weight);
            } else {
                *Out++ = LongPair;
                *Out++ = Weight;
            }
            I += 2;
        } else {
            *Out++ = HighByte;
            *Out++ = B;
            ++I;
        }
    }
    return static_cast<std::size_t>(Out - Start);
}

} // namespace lindavo
