#include "TMemoStrings.h"

#include "TMemo.h"
#include "Utf8Size.h"

#include <QByteArray>
#include <QStringEncoder>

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
    if (&Source != this)
        Invalidate();
    // The new text is built once, in the editor's encoding and at its exact
    // size, and freed as soon as the editor holds it.
    const std::size_t N = Source.Count();
    qsizetype Size = 0;
    for (std::size_t I = 0; I < N; ++I)
        Size += Utf8Size(View(Source.Get(I))) + 2;
    QByteArray Text(Size, Qt::Uninitialized);
    QStringEncoder ToUtf8(QStringEncoder::Utf8);
    char* End = Text.data();
    for (std::size_t I = 0; I < N; ++I) {
        End = ToUtf8.appendToBuffer(End, View(Source.Get(I)));
        *End++ = '\r';
        *End++ = '\n';
    }
    Q_ASSERT(End == Text.data() + Size);
    Memo.ReplaceUtf8(Text);
}

void TMemoStrings::ReleaseText() const noexcept
{
    Snapshot = QString();
}

std::u16string_view TMemoStrings::SnapshotText() const
{
    // Lines are read to be sorted and written back as one undo step of
    // about twice the text: room for it is made before the sort takes its
    // own memory.
    Memo.MakeRoomForUndo(2 * static_cast<qsizetype>(Memo.SendScintilla(TMemo::SCI_GETLENGTH)));
    Snapshot = Memo.Text();
    return {reinterpret_cast<const char16_t*>(Snapshot.utf16()), static_cast<std::size_t>(Snapshot.size())};
}
