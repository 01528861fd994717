/*
 * Measures and writes a line list as UTF-16 text, each line followed by CR LF; WrittenLength gives
 * the room that WriteLinesTo then fills.
 */
#include "LineText.h"

#include "SortFilterUtf8.h"

namespace lindavo {

std::size_t WrittenLength(const TStrings& Lines)
{
    const std::size_t N = Lines.Count();
    // Two code units per line for CR LF: two lines of 3 code units each give 2·2 + 6 = 10.
    std::size_t Length = 2 * N;
    for (std::size_t I = 0; I < N; ++I)
        Length += Utf16Length(Lines.Get(I));
    return Length;
}

void WriteLinesTo(const TStrings& Lines, char16_t* Out)
{
    for (std::size_t I = 0, N = Lines.Count(); I < N; ++I) {
        Out = DecodeWellFormedUtf8(Lines.Get(I), Out);
        *Out++ = u'\r';
        *Out++ = u'\n';
    }
}

} // namespace lindavo
