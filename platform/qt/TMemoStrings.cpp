#include "TMemoStrings.h"

#include "SortFilterUtf8.h"
#include "TMemo.h"
#include "TStringList.h"
#include "Utf8Size.h"

namespace {

QStringView View(std::u16string_view Line)
{
    return QStringView(Line.data(), static_cast<qsizetype>(Line.size()));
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
    // The new text is encoded straight into the editor, at its exact size.
    const std::size_t N = Source.Count();
    qsizetype Size = 0;
    for (std::size_t I = 0; I < N; ++I)
        Size += Utf8Size(View(Source.Get(I))) + 2;
    Memo.ReplaceText(Size, [&Source, N](Utf8Pieces& Pieces) {
        for (std::size_t I = 0; I < N; ++I) {
            Pieces.Add(View(Source.Get(I)));
            Pieces.Add(u"\r\n");
        }
    });
}

void TMemoStrings::AssignTo(TStringList& List) const
{
    MakeRoomForWriteBack();
    List.Clear();
    // Bytes that are not UTF-8 (the editor never stores such from this
    // program) are read as the editor shows them, through a copy of the text.
    const QByteArrayView Text = Memo.Utf8Text();
    if (lindavo::AddUtf8Lines(List, std::string_view(Text.data(), static_cast<std::size_t>(Text.size()))))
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
