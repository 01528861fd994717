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
