#include "TMemoStrings.h"

#include "TMemo.h"
#include "TStringList.h"

namespace {

QByteArrayView View(std::string_view Bytes)
{
    return QByteArrayView(Bytes.data(), static_cast<qsizetype>(Bytes.size()));
}

// Whether Text is every line of Lines, each followed by CR LF, as writing
// Lines would make it. Stops at the first difference.
bool WrittenAs(QByteArrayView Text, const TStrings& Lines)
{
    qsizetype At = 0;
    for (std::size_t I = 0, N = Lines.Count(); I < N; ++I) {
        const QByteArrayView Line = View(Lines.Get(I));
        if (Text.size() - At < Line.size() + 2 || Text.sliced(At, Line.size()) != Line
            || Text.sliced(At + Line.size(), 2) != "\r\n")
            return false;
        At += Line.size() + 2;
    }
    return At == Text.size();
}

} // namespace

TMemoStrings::TMemoStrings(TMemo& Memo)
    : Memo(Memo)
{
}

void TMemoStrings::Assign(const TStrings& Source)
{
    if (&Source == this) {
        // The text is read before it is replaced.
        TStringList Lines;
        AssignTo(Lines);
        Assign(Lines);
        return;
    }
    Invalidate();
    // As "Coller" of the text already there, writing the very same text
    // again is no change: no undo step, no redraw.
    if (WrittenAs(Memo.Utf8Text(), Source))
        return;
    const std::size_t N = Source.Count();
    qsizetype Size = 0;
    for (std::size_t I = 0; I < N; ++I)
        Size += static_cast<qsizetype>(Source.Get(I).size()) + 2;
    Memo.ReplaceText(Size, [&Source, N](Utf8Pieces& Pieces) {
        for (std::size_t I = 0; I < N; ++I) {
            Pieces.AddUtf8(View(Source.Get(I)));
            Pieces.AddUtf8("\r\n");
        }
    });
}

void TMemoStrings::AssignTo(TStringList& List) const
{
    MakeRoomForWriteBack();
    // The list reads the editor's own text in place. Bytes that are not
    // UTF-8 (the editor never stores such from this program) are read as
    // the editor shows them, through a copy of the text.
    if (List.SetTextView(Memo.TextInPlace()))
        TTextLines::AssignTo(List);
}

void TMemoStrings::MakeRoomForWriteBack() const
{
    Memo.MakeRoomForUndo(static_cast<qsizetype>(Memo.SendScintilla(TMemo::SCI_GETLENGTH)));
}

void TMemoStrings::ReleaseText() const noexcept
{
    Snapshot = QString();
}

std::u16string_view TMemoStrings::SnapshotText() const
{
    MakeRoomForWriteBack();
    Snapshot = Memo.Text();
    return {reinterpret_cast<const char16_t*>(Snapshot.utf16()), static_cast<std::size_t>(Snapshot.size())};
}
