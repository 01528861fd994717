#include "DesktopClipboard.h"

#include "Exceptions.h"
#include "X11Selection.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <chrono>

namespace {

using namespace std::chrono_literals;

// How long the clipboard's owner has to answer before the clipboard counts
// as one that cannot be opened.
constexpr auto OwnerAnswerTime = 2s;

QClipboard& DesktopBoard()
{
    return *QGuiApplication::clipboard();
}

[[noreturn]] void OwnerDoesNotAnswer()
{
    throw EClipboardException(QStringLiteral("le propriétaire du Presse-papiers ne répond pas"));
}

} // namespace

std::optional<QString> DesktopClipboard::ReadText()
{
    // Qt would wait five seconds for a silent owner, and may answer from
    // what it remembers of the owner's formats, then give up on the text
    // and hand back an empty one: ask the owner first.
    if (X11ClipboardHasForeignOwner() && !X11ClipboardOwnerAnswers(OwnerAnswerTime))
        OwnerDoesNotAnswer();
    const QMimeData* Data = DesktopBoard().mimeData(QClipboard::Clipboard);
    if (!Data || Data->formats().isEmpty()) {
        // Nothing came back: either nobody holds the clipboard, or its
        // owner stopped answering meanwhile.
        if (X11ClipboardHasForeignOwner())
            OwnerDoesNotAnswer();
        return std::nullopt;
    }
    if (!Data->hasText())
        return std::nullopt;
    return Data->text();
}

bool DesktopClipboard::StoreText(const QString& Text)
{
    QClipboard& Board = DesktopBoard();
    Board.setText(Text, QClipboard::Clipboard);
    if (OnX11())
        return Board.ownsClipboard();
    const QMimeData* Data = Board.mimeData(QClipboard::Clipboard);
    return Data && Data->hasText() && Data->text() == Text;
}
