#pragma once

#include "ReplacedTexts.h"
#include "TMemoStrings.h"
#include "TStrings.h"
#include "Utf8Pieces.h"

#include <Qsci/qsciscintilla.h>

#include <QByteArrayView>
#include <QClipboard>
#include <QString>
#include <QStringView>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

// The multi-line editing area: a plain text box that keeps its text exactly
// as given (no line break is converted), with both scroll bars, no wrapping,
// the window's font; Enter inserts CR LF and Tab moves the focus.
class TMemo : public QsciScintilla {
    Q_OBJECT

public:
    explicit TMemo(QWidget* Parent = nullptr);

    // The whole text, every line break as held.
    QString Text() const;
    // The whole text in the editor's own encoding, UTF-8, without a copy;
    // valid until the text changes.
    std::string_view Utf8Text() const;
    // Whether the whole text is Utf8, byte by byte.
    bool HoldsText(std::string_view Utf8) const;
    // Makes NewText the whole text as one undo step and one redraw.
    void ReplaceText(QStringView NewText);
    // The same for a text in UTF-8, copied into the editor as it is.
    void ReplaceText(std::string_view NewUtf8);
    // The same for the UTF-8 text Write writes, Bytes in all, copied into
    // the editor piece by piece. Write reads the text being replaced where
    // the undo step keeps it, as the editor's own is written over.
    void ReplaceText(std::size_t Bytes, const TextWriter& Write);
    void EmptyUndoHistory();

    TMemoStrings& Lines() { return LineView; }

public slots:
    void paste() override;
    void undo() override;
    void redo() override;

protected:
    bool event(QEvent* E) override;
    void changeEvent(QEvent* E) override;
    void mousePressEvent(QMouseEvent* E) override;
    void dropEvent(QDropEvent* E) override;

private:
    using ByteSink = std::function<void(QByteArrayView Bytes)>;

    // Makes the text that Write hands to its pieces, NewBytes in all, the
    // whole text as one undo step; Write gets the text being replaced.
    void Replace(qsizetype NewBytes, const std::function<void(std::string_view Held, Utf8Pieces&)>& Write);
    // Makes room in the undo history for a whole-text replacement that
    // removes StepBytes of text: a replacement keeps only the text it
    // removed. The history keeps such steps while together they hold at
    // most the undo budget; past that, every older step is dropped (the
    // editor can only drop all of them), so the latest replacement can
    // always be undone and the history holds at most max(budget, latest
    // step) plus what was typed since.
    void MakeRoomForUndo(qsizetype StepBytes);

    // Makes the text that Write hands on, NewBytes in all, the whole text,
    // outside the undo history.
    void Rewrite(qsizetype NewBytes, const std::function<void(const ByteSink&)>& Write);
    // The editor has just undone or redone a replacement's step: its text
    // is swapped in now that the editor accepts changes again.
    void SwapStepText();
    void ApplyFont();
    void InsertClipboardText(QClipboard::Mode Mode);
    // Inserts Utf8 where the selection is, exactly as it is, as one undo step.
    void InsertAtSelection(const std::string& Utf8);

    TMemoStrings LineView{*this};
    // The undo budget: 64 MiB of removed text.
    ReplacedTexts Replaced{std::size_t{64} << 20};
    struct StepDone {
        int Token;
        bool Undone;
    };
    std::optional<StepDone> StepToSwap;
};
