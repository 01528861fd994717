#include "DesktopClipboard.h"

#include "Exceptions.h"
#include "PlatformTexts.h"
#include "Utf8Encoding.h"
#include "WaylandSelection.h"
#include "X11Selection.h"

#include <QGuiApplication>
#include <QMimeData>

#include <chrono>
#include <memory>
#include <utility>

namespace {

using namespace std::chrono_literals;

// How long the clipboard's owner may go without answering before the
// clipboard counts as one that cannot be opened.
constexpr auto OwnerAnswerTime = 2s;

QClipboard& DesktopBoard()
{
    return *QGuiApplication::clipboard();
}

bool OwnedHere(QClipboard::Mode Mode)
{
    return Mode == QClipboard::Selection ? DesktopBoard().ownsSelection() : DesktopBoard().ownsClipboard();
}

// The text of what Qt holds: this program's own clipboard, the clipboard of
// a display without X11, or a drop's data.
std::optional<std::string> TextFromQt(const QMimeData* Data)
{
    if (!Data || !Data->hasText())
        return std::nullopt;
    return Utf8Of(Data->text());
}

// The text of what Qt read from another program on Wayland. Qt gives an
// empty text for one that announced text and failed to send it: that is a
// failure, for Reason.
std::optional<std::string> AnnouncedTextFromQt(const QMimeData* Data, QStringView Reason)
{
    std::optional<std::string> Text = TextFromQt(Data);
    if (Text && Text->empty())
        throw EClipboardException(Reason);
    return Text;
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
    case Outcome::Text: return std::move(Read.Text);
    case Outcome::NoText: return std::nullopt;
    case Outcome::Silent: throw EClipboardException(lindavo::PlatformTexts::OwnerDoesNotAnswer);
    case Outcome::OwnerQuit: throw EClipboardException(lindavo::PlatformTexts::OwnerQuit);
    case Outcome::Refused: throw EClipboardException(lindavo::PlatformTexts::OwnerRefuses);
    case Outcome::NotText: throw EClipboardException(lindavo::PlatformTexts::OwnerSentNoText);
    case Outcome::Replaced: throw EClipboardException(lindavo::PlatformTexts::SelectionReplaced);
    case Outcome::NoDisplay:
    case Outcome::NotSeen: break;
    }
    throw EClipboardException(lindavo::PlatformTexts::NoDisplay);
}

} // namespace

void WatchForeignSelections()
{
    WatchX11Drops();
    WatchWaylandSelections();
}

std::optional<std::string> DesktopClipboard::ReadText(QClipboard::Mode Mode)
{
    // Qt would wait for a silent owner and then hand back an empty text, as
    // if the clipboard held none: another program's text is read here.
    const SelectionKind Which = Mode == QClipboard::Selection ? SelectionKind::Primary : SelectionKind::Clipboard;
    if (OnX11() && !OwnedHere(Mode))
        return TextOf(ReadX11Selection(Which, OwnerAnswerTime));
    if (OnWayland() && !OwnedHere(Mode)) {
        using Outcome = SelectionRead::Outcome;
        SelectionRead Read = ReadWaylandSelection(Which, OwnerAnswerTime);
        if (Read.Result != Outcome::NotSeen)
            return TextOf(std::move(Read));
        // Without a device of our own (GNOME), the compositor's X server
        // relays the clipboard to X11 clients, which read it without focus.
        // Where it is not there, or has not heard of the clipboard yet, Qt
        // reads.
        Read = ReadX11Selection(Which, OwnerAnswerTime);
        // An owner on Wayland that closes its pipe without writing cannot be
        // told from one offering an empty text, relayed or not.
        if (Read.Result == Outcome::Text && Read.Text.empty())
            Read.Result = Outcome::Refused;
        if (Read.Result != Outcome::NoDisplay && Read.Result != Outcome::NoText)
            return TextOf(std::move(Read));
        return AnnouncedTextFromQt(DesktopBoard().mimeData(Mode), lindavo::PlatformTexts::OwnerGaveNoText);
    }
    return TextFromQt(DesktopBoard().mimeData(Mode));
}

bool DesktopClipboard::StoreText(std::string_view Utf8)
{
    QClipboard& Board = DesktopBoard();
    const QByteArray Bytes = ByteArrayOf(Utf8);
    if (OnWayland()) {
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
    Board.setMimeData(TextData(Bytes).release(), QClipboard::Clipboard);
    if (OnX11())
        return Board.ownsClipboard();
    const QMimeData* Data = Board.mimeData(QClipboard::Clipboard);
    return Data && Data->data(TextPlain) == Bytes;
}

std::optional<std::string> DroppedText(const QMimeData& Data, bool FromAnotherProgram)
{
    if (OnX11() && FromAnotherProgram) {
        SelectionRead Read = ReadX11Selection(SelectionKind::Dropped, OwnerAnswerTime);
        // A source that will not give UTF-8 text may give it in the formats
        // it announced with the drag, which Qt reads.
        if (Read.Result != SelectionRead::Outcome::Refused)
            return TextOf(std::move(Read));
    }
    if (OnWayland() && FromAnotherProgram) {
        SelectionRead Read = ReadWaylandSelection(SelectionKind::Dropped, OwnerAnswerTime);
        if (Read.Result != SelectionRead::Outcome::NotSeen)
            return TextOf(std::move(Read));
        // Only Qt's device heard of the drop.
        return AnnouncedTextFromQt(&Data, lindavo::PlatformTexts::DropNotDelivered);
    }
    return TextFromQt(&Data);
}
