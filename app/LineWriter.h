#pragma once

#include "FilterSystem.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace lindavo {

// A byte-order mark opens a text; it is not part of its first line.
inline constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// Lines followed by their break, written in chunks of about 1 MiB.
class LineWriter {
public:
    static constexpr std::size_t ChunkSize = 1 << 20;

    LineWriter(Output& Out, std::string_view Break)
        : Out(Out)
        , Break(Break)
    {
        Buffer.reserve(ChunkSize + 64);
    }

    // Opens the text with a byte-order mark; before any line.
    void Mark()
    {
        Buffer += ByteOrderMark;
        Started = true;
    }

    void Line(std::string_view Line)
    {
        // A U+FEFF that starts a text is read as its mark: one that starts
        // the first line gets a mark before it, so that it stays text.
        if (!Started && Line.starts_with(ByteOrderMark))
            Buffer += ByteOrderMark;
        Started = true;
        Buffer += Line;
        Buffer += Break;
        if (Buffer.size() >= ChunkSize) {
            Out.Write(Buffer);
            Buffer.clear();
        }
    }

    void Flush()
    {
        Out.Write(Buffer);
        Buffer.clear();
    }

private:
    Output& Out;
    std::string_view Break;
    std::string Buffer;
    bool Started = false;
};

} // namespace lindavo
