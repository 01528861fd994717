#include "TMemo.h"

#include "Command.h"
#include "DesktopClipboard.h"
#include "ForeignSelections.h"
#include "TClipboard.h"
#include "Utf8Encoding.h"

#include <utility>

#include <QAccessible>
#include <QClipboard>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QScopeGuard>
#include <QTimer>

namespace {

// Suspends a widget's painting while the text is replaced, then repaints once.
class UpdatesSuspended {
public:
    explicit UpdatesSuspended(QWidget& Widget)
        : Widget(Widget)
        , WasEnabled(Widget.updatesEnabled())
    {
        Widget.setUpdatesEnabled(false);
    }
    ~UpdatesSuspended() { Widget.setUpdatesEnabled(WasEnabled); }
    UpdatesSuspended(const UpdatesSuspended&) = delete;
    UpdatesSuspended& operator=(const UpdatesSuspended&) = delete;

private:
    QWidget& Widget;
    bool WasEnabled;
};

// Keeps the editor from reporting any change of the document while it
// lives, if Quiet. (The editor reports a change whose flags share any bit
// with its mask, and every insertion carries "performed by the user": only
// an empty mask silences it.)
class ModificationsUnreported {
public:
    ModificationsUnreported(QsciScintillaBase& Editor, bool Quiet)
        : Editor(Editor)
        , Mask(Editor.SendScintilla(QsciScintillaBase::SCI_GETMODEVENTMASK))
        , Quiet(Quiet)
    {
        if (Quiet)
            Editor.SendScintilla(QsciScintillaBase::SCI_SETMODEVENTMASK, 0UL);
    }
    ~ModificationsUnreported()
    {
        if (Quiet)
            Editor.SendScintilla(QsciScintillaBase::SCI_SETMODEVENTMASK, static_cast<unsigned long>(Mask));
    }
    ModificationsUnreported(const ModificationsUnreported&) = delete;
    ModificationsUnreported& operator=(const ModificationsUnreported&) = delete;

private:
    QsciScintillaBase& Editor;
    long Mask;
    bool Quiet;
};

} // namespace

TMemo::TMemo(QWidget* Parent)
    : QsciScintilla(Parent)
{
    // Plain text needs no style byte beside each character: a document
    // without them holds half the memory.
    auto* const Plain =
        reinterpret_cast<void*>(SendScintilla(SCI_CREATEDOCUMENT, 0UL, long{SC_DOCUMENTOPTION_STYLES_NONE}));
    SendScintilla(SCI_SETDOCPOINTER, 0UL, Plain);
    SendScintilla(SCI_RELEASEDOCUMENT, 0UL, Plain);
    setUtf8(true);
    setMargins(0);
    for (int Margin = 0; Margin < 5; ++Margin)
        setMarginWidth(Margin, 0);
    setFolding(NoFoldStyle);
    setAutoCompletionSource(AcsNone);
    setWrapMode(WrapNone);
    setEolMode(EolWindows);
    setEolVisibility(false);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    SendScintilla(SCI_SETSCROLLWIDTHTRACKING, 1UL);
    SendScintilla(SCI_SETSCROLLWIDTH, 1UL);
    // The editor gave itself the application's font; follow the window's.
    QWidget::setFont(QFont());
    ApplyFont();
    connect(this, &QsciScintilla::textChanged, this, [this] {
        // Once something new is done, the editor can redo nothing.
        if (!SendScintilla(SCI_CANREDO))
            Replaced.DropUndone();
    });
    // The editor asks for a replacement's step to be undone or redone while
    // it refuses any change to its text: the swap follows as soon as the
    // command that asked returns.
    connect(this, &QsciScintillaBase::SCN_MODIFIED, this,
            [this](int, int Type, const char*, int, int, int, int, int, int Token, int) {
                if (Type & SC_MOD_CONTAINER) {
                    StepToSwap = StepDone{Token, (Type & SC_PERFORMED_UNDO) != 0};
                    QTimer::singleShot(0, this, &TMemo::SwapStepText);
                }
            });
    WatchForeignSelections();
}

QString TMemo::Text() const
{
    const std::string_view Utf8 = Utf8Text();
    return QString::fromUtf8(Utf8.data(), static_cast<qsizetype>(Utf8.size()));
}

std::string_view TMemo::Utf8Text() const
{
    const auto Length = static_cast<std::size_t>(SendScintilla(SCI_GETLENGTH));
    const auto* Bytes = static_cast<const char*>(SendScintillaPtrResult(SCI_GETCHARACTERPOINTER));
    return {Bytes, Length};
}

bool TMemo::HoldsText(std::string_view Utf8) const
{
    return Utf8Text() == Utf8;
}

void TMemo::ReplaceText(QStringView NewText)
{
    Replace(Utf8Size(NewText), [NewText](std::string_view, Utf8Pieces& Pieces) { Pieces.Add(NewText); });
}

void TMemo::ReplaceText(std::string_view NewUtf8)
{
    const QByteArrayView Bytes(NewUtf8.data(), static_cast<qsizetype>(NewUtf8.size()));
    Replace(Bytes.size(), [Bytes](std::string_view, Utf8Pieces& Pieces) { Pieces.AddUtf8(Bytes); });
}

void TMemo::ReplaceText(std::size_t Bytes, const TextWriter& Write)
{
    Replace(static_cast<qsizetype>(Bytes), [&Write](std::string_view Held, Utf8Pieces& Pieces) {
        Write(Held, [&Pieces](std::string_view Piece) {
            Pieces.AddUtf8(QByteArrayView(Piece.data(), static_cast<qsizetype>(Piece.size())));
        });
    });
}

void TMemo::Replace(qsizetype NewBytes, const std::function<void(std::string_view Held, Utf8Pieces&)>& Write)
{
    const std::string_view Held = Utf8Text();
    MakeRoomForUndo(static_cast<qsizetype>(Held.size()));
    ReplacedText Removed = ReplacedTextOf(Held);
    // The step is recorded on every path out: a replacement cut short
    // can still be undone.
    const auto Record = qScopeGuard([this, &Removed] {
        SendScintilla(SCI_ADDUNDOACTION, static_cast<unsigned long>(Replaced.Add(std::move(Removed))), 0L);
    });
    Rewrite(NewBytes, [&Write, &Removed](const ByteSink& Sink) {
        Utf8Pieces Pieces(Sink);
        Write(std::string_view(Removed.data(), Removed.size()), Pieces);
        Pieces.Finish();
    });
}

void TMemo::Rewrite(qsizetype NewBytes, const std::function<void(const ByteSink&)>& Write)
{
    const auto LinesBefore = SendScintilla(SCI_GETLINECOUNT);
    // The editor hands every insertion and removal to screen readers as
    // UTF-16, a copy of the whole text each time; with none listening, the
    // change is reported once, when it is done.
    const bool Quiet = !QAccessible::isActive();
    {
        const UpdatesSuspended Suspended(*this);
        const ModificationsUnreported Unreported(*this, Quiet);
        SendScintilla(SCI_SETUNDOCOLLECTION, 0UL);
        const auto Collect = qScopeGuard([this] { SendScintilla(SCI_SETUNDOCOLLECTION, 1UL); });
        SendScintilla(SCI_CLEARALL);
        // Room for the text and two bytes more: reading the text in place
        // adds a terminating NUL, and the editor moves its whole buffer to
        // a larger one when what is added would fill the room left exactly.
        SendScintilla(SCI_ALLOCATE, static_cast<unsigned long>(NewBytes + 2));
        Write([this](QByteArrayView Bytes) {
            SendScintilla(SCI_APPENDTEXT, static_cast<unsigned long>(Bytes.size()), Bytes.data());
        });
        SendScintilla(SCI_GOTOPOS, 0UL);
    }
    if (Quiet) {
        emit textChanged();
        if (SendScintilla(SCI_GETLINECOUNT) != LinesBefore)
            emit linesChanged();
    }
}

void TMemo::SwapStepText()
{
    if (!StepToSwap)
        return;
    const StepDone Step = *std::exchange(StepToSwap, std::nullopt);
    const std::string_view Held = Utf8Text();
    std::optional<ReplacedText> Text = Replaced.Exchange(Step.Token, ReplacedTextOf(Held), Step.Undone);
    if (!Text)
        return;
    const QByteArrayView Bytes(Text->data(), static_cast<qsizetype>(Text->size()));
    Rewrite(Bytes.size(), [Bytes](const ByteSink& Sink) { Sink(Bytes); });
}

void TMemo::MakeRoomForUndo(qsizetype StepBytes)
{
    if (!Replaced.Fits(static_cast<std::size_t>(StepBytes)))
        EmptyUndoHistory();
}

void TMemo::EmptyUndoHistory()
{
    SendScintilla(SCI_EMPTYUNDOBUFFER);
    Replaced.Clear();
    StepToSwap.reset();
}

void TMemo::undo()
{
    QsciScintilla::undo();
    SwapStepText();
}

void TMemo::redo()
{
    QsciScintilla::redo();
    SwapStepText();
}

void TMemo::paste()
{
    InsertClipboardText(QClipboard::Clipboard);
}

void TMemo::InsertClipboardText(QClipboard::Mode Mode)
{
    // Read through the clipboard object, as "Coller" does: a failing owner
    // shows the error box instead of pasting nothing, and the text is taken
    // exactly as it is (the editor's own paste converts line breaks).
    if (isReadOnly())
        return;
    RunCommand(this, [this, Mode] {
        if (const std::optional<std::string> Text = Clipboard().PasteText(Mode))
            InsertAtSelection(*Text);
    });
}

void TMemo::InsertAtSelection(const std::string& Utf8)
{
    SendScintilla(SCI_BEGINUNDOACTION);
    SendScintilla(SCI_REPLACESEL, 0UL, Utf8.c_str());
    SendScintilla(SCI_ENDUNDOACTION);
}

void TMemo::mousePressEvent(QMouseEvent* E)
{
    // The middle button pastes the X11 selection where it is pressed.
    if (E->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
        setFocus(Qt::MouseFocusReason);
        const QPoint At = E->position().toPoint();
        SendScintilla(SCI_SETEMPTYSELECTION, SendScintilla(SCI_POSITIONFROMPOINT, At.x(), At.y()));
        InsertClipboardText(QClipboard::Selection);
        E->accept();
        return;
    }
    QsciScintilla::mousePressEvent(E);
}

void TMemo::dropEvent(QDropEvent* E)
{
    // Text dropped from elsewhere goes in as it is, read as the clipboard
    // is; moving text within the memo stays with the editor.
    const QMimeData* Data = E->mimeData();
    const bool FromElsewhere = E->source() != this && E->source() != viewport();
    if (!FromElsewhere || isReadOnly() || !Data || !Data->hasText()) {
        QsciScintilla::dropEvent(E);
        return;
    }
    // Ends the editor's drag state (its drop caret) as a drag leaving would.
    QDragLeaveEvent Leave;
    QsciScintilla::dragLeaveEvent(&Leave);
    const QPoint At = E->position().toPoint();
    bool Dropped = false;
    RunCommand(this, [&] {
        if (const std::optional<std::string> Text = DroppedText(*Data, E->source() == nullptr)) {
            SendScintilla(SCI_SETEMPTYSELECTION, SendScintilla(SCI_POSITIONFROMPOINT, At.x(), At.y()));
            InsertAtSelection(*Text);
            Dropped = true;
        }
    });
    if (Dropped)
        E->acceptProposedAction();
    else
        E->ignore();
}

bool TMemo::event(QEvent* E)
{
    if (E->type() == QEvent::KeyPress) {
        const auto* Key = static_cast<QKeyEvent*>(E);
        // Tab and Shift+Tab move the focus instead of inserting a tab.
        const bool NoCommandModifier = !(Key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
        if (NoCommandModifier && (Key->key() == Qt::Key_Tab || Key->key() == Qt::Key_Backtab)) {
            QAbstractScrollArea::focusNextPrevChild(Key->key() == Qt::Key_Tab
                                                    && !(Key->modifiers() & Qt::ShiftModifier));
            return true;
        }
        if (Key->matches(QKeySequence::Paste)) {
            paste();
            return true;
        }
    }
    const bool Handled = QsciScintilla::event(E);
    SwapStepText();
    return Handled;
}

void TMemo::changeEvent(QEvent* E)
{
    QsciScintilla::changeEvent(E);
    if (E->type() == QEvent::FontChange)
        ApplyFont();
}

void TMemo::ApplyFont()
{
    // Text is drawn in the widget's font (the window's, by inheritance). The
    // editor takes sizes in points only, so a pixel size is converted.
    const QFont Font = font();
    const double Points = Font.pixelSize() > 0 ? Font.pixelSize() * 72.0 / logicalDpiY() : Font.pointSizeF();
    SendScintilla(SCI_STYLESETFONT, STYLE_DEFAULT, Font.family().toUtf8().constData());
    SendScintilla(SCI_STYLESETSIZEFRACTIONAL, STYLE_DEFAULT,
                  static_cast<long>(Points * double{SC_FONT_SIZE_MULTIPLIER} + 0.5));
    SendScintilla(SCI_STYLECLEARALL);
}
