#pragma once

#include <cstddef>
#include <cstdint>

namespace lindavo {

// The system's sort keys give every Latin letter two bytes: its script
// (0x0E) and its weight. Packed, such a pair takes one byte, which halves
// the keys of Latin text, and the first 8 bytes of a key hold 8 letters
// instead of 4.
//
// The packing orders exactly as the bytes it packs, for any bytes: the key
// is read from its start as pieces (0x0E and the byte after it, or one
// byte), and each piece is written as a code that orders as the piece does
// and is never the start of another piece's code:
//   00–0D         themselves
//   0E at the end 0E
//   0E, 00–BE     one byte, 0F–CD
//   0E, BF–FF     CE, then the second byte
//   0F–FF         CF, then the byte
// Two keys share their pieces up to where they differ, so their codes
// differ first where the pieces do, in the same direction.
//
// Writes the packed Key[0, Length) to Out, which has room for 2 × Length
// bytes, and returns its length.
std::size_t PackSortKey(const std::uint8_t* Key, std::size_t Length, std::uint8_t* Out);

} // namespace lindavo
