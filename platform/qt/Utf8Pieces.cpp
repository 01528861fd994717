#include "Utf8Pieces.h"

#include <algorithm>
#include <utility>

namespace {

// A code unit takes at most three bytes in UTF-8.
constexpr qsizetype MaxBytesPerUnit = 3;
constexpr qsizetype Slack = MaxBytesPerUnit;

} // namespace

Utf8Pieces::Utf8Pieces(Sink Out)
    : Out(std::move(Out))
    , Buffer(PieceBytes + Slack, Qt::Uninitialized)
{
}

void Utf8Pieces::Add(QStringView Text)
{
    while (!Text.isEmpty()) {
        const qsizetype Room = (PieceBytes - Used) / MaxBytesPerUnit;
        if (Room == 0) {
            Flush();
            continue;
        }
        qsizetype Units = std::min(Room, Text.size());
        // A surrogate pair is never cut between two pieces.
        if (Units < Text.size() && Text[Units - 1].isHighSurrogate() && Text[Units].isLowSurrogate())
            Units = Units > 1 ? Units - 1 : Units + 1;
        char* const End = Encoder.appendToBuffer(Buffer.data() + Used, Text.first(Units));
        Used = End - Buffer.constData();
        Text = Text.sliced(Units);
    }
}

void Utf8Pieces::AddUtf8(QByteArrayView Bytes)
{
    while (!Bytes.isEmpty()) {
        qsizetype Count = std::min(PieceBytes - Used, Bytes.size());
        // A character is never cut between two pieces, unless it is all
        // that would fit in an empty one.
        if (Count < Bytes.size()) {
            qsizetype Start = Count;
            while (Start > 0 && (static_cast<unsigned char>(Bytes[Start]) & 0xC0) == 0x80)
                --Start;
            Count = Start > 0 || Used > 0 ? Start : Count;
        }
        if (Count == 0) {
            Flush();
            continue;
        }
        std::copy_n(Bytes.data(), Count, Buffer.data() + Used);
        Used += Count;
        Bytes = Bytes.sliced(Count);
    }
}

void Utf8Pieces::Finish()
{
    Flush();
}

void Utf8Pieces::Flush()
{
    if (Used > 0)
        Out(QByteArrayView(Buffer.constData(), Used));
    Used = 0;
}
