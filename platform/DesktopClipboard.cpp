/*
 * Reads and stores clipboard text through Qt's application clipboard. A read tells an empty
 * clipboard apart from an X11 owner that did not answer, and throws only in the second case. A
 * store reports whether the text really took hold, by ownership on X11 and by reading it back
 * elsewhere.
 */
#include "DesktopClipboard.h"

#include "Exceptions.h"
#include "X11Selection.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace {

QClipboard& DesktopBoard()
{
    return *QGuiApplication::clipboard();
}

} // namespace

std::optional<QString> DesktopClipboard::ReadText()
{
    const QMimeData* Data = DesktopBoard().mimeData(QClipboard::Clipboard);
    if (!Data || Data->formats().isEmpty()) {
        // Nothing came back: either nobody holds the clipboard, or its
        // owner did not answer in time.
        if (X11ClipboardHasForeignOwner())
            throw EClipboardException(QStringLiteral("le propriétaire du Presse-papiers ne répond pas"));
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
    // On X11 the text is confirmed by this program still owning the selection after setText; on
    // other platforms the stored text is read back and compared.
    if (OnX11())
        return Board.ownsClipboard();
    const QMimeData* Data = Board.mimeData(QClipboard::Clipboard);
    return Data && Data->hasText() && Data->text() == Text;
}
