#include "DesktopClipboard.h"

#include "Exceptions.h"
#include "ForeignSelections.h"
#include "PlatformTexts.h"
#include "Utf8Encoding.h"
#include "WaylandSelection.h"

#include <QGuiApplication>
#include <QMimeData>

#include <memory>
#include <utility>

namespace {

QClipboard& DesktopBoard()
{
    return *QGuiApplication::clipboard();
}

bool OwnedHere(QClipboard::Mode Mode)
{
    return Mode == QClipboard::Selection ? DesktopBoard().ownsSelection() : DesktopBoard().ownsClipboard();
}

// The text of what Qt holds: this program's own clipboard, the clipboard of
// a session without other programs, or a drop's data.
std::optional<std::string> TextFromQt(const QMimeData* Data)
{
    if (!Data || !Data->hasText())
        return std::nullopt;
    return Utf8Of(Data->text());
}

const QString TextPlain = QStringLiteral("text/plain");

// Text for Qt to offer, in UTF-8, the editor's encoding and what other
// programs ask for: Qt hands these bytes over as they are, without a UTF-16
// copy of a long text on the way in and a conversion back for each request.
std::unique_ptr<QMimeData> TextData(const QByteArray& Utf8)
{
    auto Data = std::make_unique<QMimeData>();
    Data->setData(TextPlain, Utf8);
    return Data;
}

// The text an owner handed over; its failures as a clipboard that cannot be
// opened.
std::optional<std::string> TextOf(SelectionRead Read)
{
    using Outcome = SelectionRead::Outcome;
    switch (Read.Result) {
    case Outcome::Text:
        return std::move(Read.Text);
    case Outcome::NoText:
        return std::nullopt;
    case Outcome::Silent:
        throw EClipboardException(lindavo::PlatformTexts::OwnerDoesNotAnswer);
    case Outcome::OwnerQuit:
        throw EClipboardException(lindavo::PlatformTexts::OwnerQuit);
    case Outcome::Refused:
        throw EClipboardException(lindavo::PlatformTexts::OwnerRefuses);
    case Outcome::NotText:
        throw EClipboardException(lindavo::PlatformTexts::OwnerSentNoText);
    case Outcome::Replaced:
        throw EClipboardException(lindavo::PlatformTexts::SelectionReplaced);
    case Outcome::NoDisplay:
    case Outcome::NotSeen:
        break;
    }
    throw EClipboardException(lindavo::PlatformTexts::NoDisplay);
}

// The text another program offers as Selection, read by the session's
// reader; where only Qt has it (QtData), an empty text from a program that
// announced one is a failure, for QtFailure: Qt waits 1 second for a
// silent owner and then hands back an empty text.
std::optional<std::string> ForeignText(SelectionKind Selection, const QMimeData* QtData, QStringView QtFailure)
{
    if (SessionReader() == ForeignReader::Qt)
        return TextFromQt(QtData);
    SelectionRead Read = ReadForeignSelection(Selection);
    if (Read.Result != SelectionRead::Outcome::NotSeen)
        return TextOf(std::move(Read));
    std::optional<std::string> Text = TextFromQt(QtData);
    if (Text && Text->empty())
        throw EClipboardException(QtFailure);
    return Text;
}

} // namespace

std::optional<std::string> DesktopClipboard::ReadText(QClipboard::Mode Mode)
{
    if (OwnedHere(Mode))
        return TextFromQt(DesktopBoard().mimeData(Mode));
    // Qt would wait for a silent owner and then hand back an empty text, as
    // if the clipboard held none: another program's text is read here.
    return ForeignText(Mode == QClipboard::Selection ? SelectionKind::Primary : SelectionKind::Clipboard,
                       DesktopBoard().mimeData(Mode), lindavo::PlatformTexts::OwnerGaveNoText);
}

bool DesktopClipboard::StoreText(std::string_view Utf8)
{
    QClipboard& Board = DesktopBoard();
    const QByteArray Bytes = ByteArrayOf(Utf8);
    switch (SessionReader()) {
    case ForeignReader::DataControl: {
        // Qt takes its offer for the clipboard whether or not the compositor
        // does; the compositor's announcement of it tells.
        const std::optional<unsigned> Before = WaylandClipboardChanges();
        Board.setMimeData(TextData(Bytes).release(), QClipboard::Clipboard);
        if (!Before)
            return Board.ownsClipboard();
        if (Board.ownsClipboard() && WaylandClipboardChanges() != Before)
            return true;
        Board.clear(QClipboard::Clipboard);
        return false;
    }
    case ForeignReader::X11:
    case ForeignReader::XWaylandRelay:
        Board.setMimeData(TextData(Bytes).release(), QClipboard::Clipboard);
        return Board.ownsClipboard();
    case ForeignReader::Qt:
        break;
    }
    Board.setMimeData(TextData(Bytes).release(), QClipboard::Clipboard);
    const QMimeData* Data = Board.mimeData(QClipboard::Clipboard);
    return Data && Data->data(TextPlain) == Bytes;
}

std::optional<std::string> DroppedText(const QMimeData& Data, bool FromAnotherProgram)
{
    if (!FromAnotherProgram)
        return TextFromQt(&Data);
    return ForeignText(SelectionKind::Dropped, &Data, lindavo::PlatformTexts::DropNotDelivered);
}
