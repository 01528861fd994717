/*
 * Exercises the memo inside a shown, active form, checking its plain-text setup and how Return and
 * Tab behave. It also checks that pasted and dropped text keeps its line breaks as given.
 * FakeClipboardInstalled makes the clipboard fail on demand, and WatchForErrorBox reads and closes
 * the resulting error box so the key click returns. The last test checks that undo restores bytes
 * that are not UTF-8 after a sort.
 */
#include "ErrorBoxWatch.h"
#include "FakeClipboard.h"
#include "TButton.h"
#include "TMemo.h"
#include "Unit1.h"
#include "WindowSetUp.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;

class Memo : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ShowAndExpose(Form));
        // Key clicks and hasFocus checks depend on the form being the active window with the memo
        // focused.
        QApplication::setActiveWindow(&Form);
        Form.Memo1->setFocus();
    }

    TForm1 Form;
    // Members are initialised in declaration order, so Form is built before this reference binds
    // to its memo.
    TMemo& Box = *Form.Memo1;
};

TEST_F(Memo, IsAPlainTextBox)
{
    for (int Margin = 0; Margin < 5; ++Margin)
        EXPECT_EQ(Box.marginWidth(Margin), 0) << "margin " << Margin;
    EXPECT_EQ(Box.lexer(), nullptr);
    EXPECT_EQ(Box.folding(), QsciScintilla::NoFoldStyle);
    EXPECT_EQ(Box.autoCompletionSource(), QsciScintilla::AcsNone);
    EXPECT_EQ(Box.wrapMode(), QsciScintilla::WrapNone);
    EXPECT_EQ(Box.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(Box.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(Box.contextMenuPolicy(), Qt::DefaultContextMenu);
    EXPECT_FALSE(Box.isReadOnly());
}

TEST_F(Memo, EnterInsertsCrLf)
{
    QTest::keyClicks(&Box, u"ab"_s);
    // Left puts the caret between a and b, so Return splits them into "a\r\nb".
    QTest::keyClick(&Box, Qt::Key_Left);
    QTest::keyClick(&Box, Qt::Key_Return);
    EXPECT_EQ(Box.Text(), u"a\r\nb"_s);
}

TEST_F(Memo, TabMovesTheFocusInsteadOfInsertingATab)
{
    QTest::keyClick(&Box, Qt::Key_Tab);
    EXPECT_TRUE(Form.Button1->hasFocus());
    Box.setFocus();
    // Backtab from the memo goes back to Button3, the stop before it in the chain.
    QTest::keyClick(&Box, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(Form.Button3->hasFocus());
    EXPECT_EQ(Box.Text(), u""_s);
}

TEST_F(Memo, PastingKeepsLineBreaksUnconverted)
{
    QGuiApplication::clipboard()->setText(u"a\nb\rc\r\nd"_s);
    Box.paste();
    EXPECT_EQ(Box.Text(), u"a\nb\rc\r\nd"_s);
}

// The editing area's own paste reads through the clipboard object: a
// clipboard that cannot be opened is shown, and nothing is lost.
TEST_F(Memo, PastingFromAClipboardThatCannotBeOpenedShowsTheErrorBox)
{
    FakeClipboardInstalled Board;
    Board->Text = u"jamais collé"_s;
    Board->HeldOpenElsewhere = true;
    Box.ReplaceText(u"à garder\r\n"_s);
    Box.SendScintilla(QsciScintillaBase::SCI_SELECTALL);
    // Both paste shortcuts are tried with everything selected. A failed paste that deleted the
    // selection first would leave the memo empty, which the text check catches.
    for (const QKeyCombination Keys : {Qt::ControlModifier | Qt::Key_V, Qt::ShiftModifier | Qt::Key_Insert}) {
        const auto Shown = WatchForErrorBox([&] { QTest::keyClick(&Box, Keys.key(), Keys.keyboardModifiers()); });
        ASSERT_TRUE(Shown.has_value()) << "no error box";
        EXPECT_EQ(Shown->Text, u"Impossible d'ouvrir le Presse-papiers : "_s + FakeClipboard::BusyReason + u'.');
        // The override cursor must already be gone when the box shows.
        EXPECT_FALSE(Shown->BusyCursor);
        EXPECT_EQ(Box.Text(), u"à garder\r\n"_s);
    }
    // With the clipboard openable again, Ctrl+V replaces the still-selected text.
    Board->HeldOpenElsewhere = false;
    QTest::keyClick(&Box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Box.Text(), u"jamais collé"_s);
}

TEST_F(Memo, PastingAClipboardWithoutTextChangesNothing)
{
    // The fake's state starts with no text, so the paste has nothing to insert and the selection
    // stays.
    FakeClipboardInstalled Board;
    Box.ReplaceText(u"reste"_s);
    Box.SendScintilla(QsciScintillaBase::SCI_SELECTALL);
    Box.paste();
    EXPECT_EQ(Box.Text(), u"reste"_s);
}

TEST_F(Memo, DroppingTextFromElsewhereKeepsLineBreaksUnconverted)
{
    Box.ReplaceText(u"[]"_s);
    QMimeData Dropped;
    Dropped.setText(u"a\nb\rc\r\nd"_s);
    // Position 1 lies between the brackets; the y of its line plus 2 px lands inside that first
    // line.
    const QPoint End(Box.SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0UL, 1L),
                     Box.SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0UL, 1L) + 2);
    DropOn(*Box.viewport(), Dropped, End);
    EXPECT_EQ(Box.Text(), u"[a\nb\rc\r\nd]"_s);
}

// Bytes that are not UTF-8 can only come from the editor itself: "Trier"
// sorts them as U+FFFD, and undoing it gives back the very bytes.
TEST_F(Memo, SortingBytesThatAreNotUtf8KeepsThemForUndo)
{
    const std::string_view Held = "b\xFF\r\na\xE9";
    Box.SendScintilla(QsciScintillaBase::SCI_CLEARALL);
    // APPENDTEXT stores the raw bytes. Emptying the undo buffer leaves the sort as the only
    // undoable step, so one Ctrl+Z restores Held.
    Box.SendScintilla(QsciScintillaBase::SCI_APPENDTEXT, static_cast<unsigned long>(Held.size()), Held.data());
    Box.SendScintilla(QsciScintillaBase::SCI_EMPTYUNDOBUFFER);
    ASSERT_EQ(WatchForErrorBox([this] { Form.Button2->click(); }), std::nullopt);
    // "b\xFF" and "a\xE9" each become a letter followed by U+FFFD, sorted a before b, and each
    // line ends in CR LF.
    EXPECT_EQ(Box.Text(), u"a\uFFFD\r\nb\uFFFD\r\n"_s);
    QTest::keyClick(&Box, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(Box.Utf8Text() == Held);
}

} // namespace
