#include "TMemo.h"

#include "Command.h"
#include "TClipboard.h"
#include "Utf8Size.h"

#include <QClipboard>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QStringEncoder>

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

} // namespace

TMemo::TMemo(QWidget* Parent)
    : QsciScintilla(Parent)
{
    // Plain text needs no style byte beside each character: a document
    // without them holds half the memory.
    auto* const Plain = reinterpret_cast<void*>(SendScintilla(SCI_CREATEDOCUMENT, 0UL, long{SC_DOCUMENTOPTION_STYLES_NONE}));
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
    connect(this, &QsciScintilla::textChanged, this, [this] { LineView.Invalidate(); });
}

QString TMemo::Text() const
{
    const auto Length = static_cast<qsizetype>(SendScintilla(SCI_GETLENGTH));
    const auto* Bytes = static_cast<const char*>(SendScintillaPtrResult(SCI_GETCHARACTERPOINTER));
    return QString::fromUtf8(Bytes, Length);
}

void TMemo::ReplaceText(QStringView NewText)
{
    // Encoded into the editor piece by piece, so that the text is never
    // held a second time in full.
    ReplaceWhole(Utf8Size(NewText), [this, NewText] {
        constexpr qsizetype PieceUnits = qsizetype{1} << 20;
        QStringEncoder ToUtf8(QStringEncoder::Utf8);
        QByteArray Piece(ToUtf8.requiredSpace(PieceUnits), Qt::Uninitialized);
        for (qsizetype At = 0; At < NewText.size(); At += PieceUnits) {
            const char* End = ToUtf8.appendToBuffer(Piece.data(), NewText.mid(At, PieceUnits));
            SendScintilla(SCI_APPENDTEXT, static_cast<unsigned long>(End - Piece.constData()), Piece.constData());
        }
    });
}

void TMemo::ReplaceUtf8(QByteArrayView NewText)
{
    ReplaceWhole(NewText.size(), [this, NewText] {
        // The editor takes no null pointer, not even for an empty text.
        if (!NewText.empty())
            SendScintilla(SCI_APPENDTEXT, static_cast<unsigned long>(NewText.size()), NewText.data());
    });
}

void TMemo::ReplaceWhole(qsizetype NewBytes, const std::function<void()>& AppendNewText)
{
    const auto Length = static_cast<qsizetype>(SendScintilla(SCI_GETLENGTH));
    MakeRoomForUndo(Length + NewBytes);
    UndoHeld += Length + NewBytes;
    {
        const UpdatesSuspended Suspended(*this);
        SendScintilla(SCI_BEGINUNDOACTION);
        SendScintilla(SCI_CLEARALL);
        SendScintilla(SCI_ALLOCATE, static_cast<unsigned long>(NewBytes + 1));
        AppendNewText();
        SendScintilla(SCI_ENDUNDOACTION);
        SendScintilla(SCI_GOTOPOS, 0UL);
    }
    LineView.Invalidate();
}

void TMemo::MakeRoomForUndo(qsizetype StepBytes)
{
    if (UndoHeld + StepBytes <= UndoBudget)
        return;
    SendScintilla(SCI_EMPTYUNDOBUFFER);
    UndoHeld = 0;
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
        if (const std::optional<QString> Text = Clipboard().PasteText(Mode))
            InsertAtSelection(*Text);
    });
}

void TMemo::InsertAtSelection(const QString& Text)
{
    const QByteArray Utf8 = Text.toUtf8();
    SendScintilla(SCI_BEGINUNDOACTION);
    SendScintilla(SCI_REPLACESEL, 0UL, Utf8.constData());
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
    // Text dropped from elsewhere goes in as it is; moving text within the
    // memo stays with the editor.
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
    SendScintilla(SCI_SETEMPTYSELECTION, SendScintilla(SCI_POSITIONFROMPOINT, At.x(), At.y()));
    InsertAtSelection(Data->text());
    E->acceptProposedAction();
}

bool TMemo::event(QEvent* E)
{
    if (E->type() == QEvent::KeyPress) {
        const auto* Key = static_cast<QKeyEvent*>(E);
        // Tab and Shift+Tab move the focus instead of inserting a tab.
        const bool NoCommandModifier = !(Key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
        if (NoCommandModifier && (Key->key() == Qt::Key_Tab || Key->key() == Qt::Key_Backtab)) {
            QAbstractScrollArea::focusNextPrevChild(Key->key() == Qt::Key_Tab && !(Key->modifiers() & Qt::ShiftModifier));
            return true;
        }
        if (Key->matches(QKeySequence::Paste)) {
            paste();
            return true;
        }
    }
    return QsciScintilla::event(E);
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
    SendScintilla(SCI_STYLESETSIZEFRACTIONAL, STYLE_DEFAULT, static_cast<long>(Points * double{SC_FONT_SIZE_MULTIPLIER} + 0.5));
    SendScintilla(SCI_STYLECLEARALL);
}
