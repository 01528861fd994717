#pragma once

#include <cstddef>

namespace lindavo {

// Calls Line(Offset, Length) for each line of Text in order, by the editing
// area's rule: a line ends at CR LF, at a lone CR or at a lone LF. A final
// empty piece (empty text, or text that ends with a line break) is not a line.
// Text is UTF-16 or UTF-8: CR and LF are never part of another character.
template <class TextView, class LineFunction>
void ForEachLine(const TextView& Text, LineFunction&& Line)
{
    std::size_t Start = 0;
    std::size_t Position = 0;
    while (Position < Text.size()) {
        const char16_t C = Text[Position];
        if (C != u'\r' && C != u'\n') {
            ++Position;
            continue;
        }
        Line(Start, Position - Start);
        // CR LF is one break; a lone CR or a lone LF is one break too.
        Position += (C == u'\r' && Position + 1 < Text.size() && Text[Position + 1] == u'\n') ? 2 : 1;
        Start = Position;
    }
    if (Start < Text.size())
        Line(Start, Text.size() - Start);
}

} // namespace lindavo
