#pragma once

#include "TMemoStrings.h"

#include <Qsci/qsciscintilla.h>

#include <QClipboard>
#include <QString>
#include <QStringView>

// The multi-line editing area: a plain text box that keeps its text exactly
// as given (no line break is converted), with both scroll bars, no wrapping,
// the window's font; Enter inserts CR LF and Tab moves the focus.
class TMemo : public QsciScintilla {
    Q_OBJECT

public:
    explicit TMemo(QWidget* Parent = nullptr);

    // The whole text, every line break as held.
    QString Text() const;
    // Makes NewText the whole text as one undo step and one redraw.
    void ReplaceText(QStringView NewText);

    TMemoStrings& Lines() { return LineView; }

public slots:
    void paste() override;

protected:
    bool event(QEvent* E) override;
    void changeEvent(QEvent* E) override;
    void mousePressEvent(QMouseEvent* E) override;
    void dropEvent(QDropEvent* E) override;

private:
    void ApplyFont();
    void InsertClipboardText(QClipboard::Mode Mode);
    // Inserts Text where the selection is, exactly as it is, as one undo step.
    void InsertAtSelection(const QString& Text);

    TMemoStrings LineView{*this};
};
