#include "LineCollation.h"

#include <algorithm>
#include <cstring>

namespace lindavo {

// Keys of every platform compare byte by byte, the shorter first when one is
// a prefix of the other.
int LineCollation::CompareKeys(const std::uint8_t* Key1, std::size_t Length1, const std::uint8_t* Key2,
                               std::size_t Length2)
{
    const std::size_t Common = std::min(Length1, Length2);
    if (Common != 0) {
        if (const int R = std::memcmp(Key1, Key2, Common); R != 0)
            return R < 0 ? -1 : 1;
    }
    return Length1 < Length2 ? -1 : (Length1 > Length2 ? 1 : 0);
}

} // namespace lindavo
