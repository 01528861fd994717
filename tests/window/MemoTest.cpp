#include "ErrorBoxWatch.h"
#include "FakeClipboard.h"
#include "TButton.h"
#include "TMemo.h"
#include "TStringList.h"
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
        QApplication::setActiveWindow(&Form);
        Form.Memo1->setFocus();
    }

    TForm1 Form;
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
    QTest::keyClick(&Box, Qt::Key_Left);
    QTest::keyClick(&Box, Qt::Key_Return);
    EXPECT_EQ(Box.Text(), u"a\r\nb"_s);
}

TEST_F(Memo, TabMovesTheFocusInsteadOfInsertingATab)
{
    QTest::keyClick(&Box, Qt::Key_Tab);
    EXPECT_TRUE(Form.Button1->hasFocus());
    Box.setFocus();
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
    for (const QKeyCombination Keys : {Qt::ControlModifier | Qt::Key_V, Qt::ShiftModifier | Qt::Key_Insert}) {
        const auto Shown = WatchForErrorBox([&] { QTest::keyClick(&Box, Keys.key(), Keys.keyboardModifiers()); });
        ASSERT_TRUE(Shown.has_value()) << "no error box";
        EXPECT_EQ(Shown->Text, u"Impossible d'ouvrir le Presse-papiers : "_s + FakeClipboard::BusyReason + u'.');
        EXPECT_FALSE(Shown->BusyCursor);
        EXPECT_EQ(Box.Text(), u"à garder\r\n"_s);
    }
    Board->HeldOpenElsewhere = false;
    QTest::keyClick(&Box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Box.Text(), u"jamais collé"_s);
}

TEST_F(Memo, PastingAClipboardWithoutTextChangesNothing)
{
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
    const QPoint End(Box.SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0UL, 1L),
                     Box.SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0UL, 1L) + 2);
    DropOn(*Box.viewport(), Dropped, End);
    EXPECT_EQ(Box.Text(), u"[a\nb\rc\r\nd]"_s);
}

TEST_F(Memo, LinesFollowTheTextAsItChanges)
{
    Box.ReplaceText(u"un\rdeux\n"_s);
    TStrings& Lines = Box.Lines();
    ASSERT_EQ(Lines.Count(), 2u);
    EXPECT_EQ(Lines.Get(1), "deux");
    QTest::keyClicks(&Box, u"x"_s);
    ASSERT_EQ(Lines.Count(), 2u);
    EXPECT_EQ(Lines.Get(0), "xun");
    EXPECT_EQ(Lines.GetObject(0), nullptr);
}

TEST_F(Memo, ListReadsTheSameLinesAsTheLineView)
{
    // Bytes that are not UTF-8 can only come from the editor itself; the
    // list reads them as the line view does, as U+FFFD.
    const std::string_view Held = "\xC3\xA9t\xE9\r\n\xFF\r\xF0\x9D\x84\x9E\nfin";
    Box.SendScintilla(QsciScintillaBase::SCI_CLEARALL);
    Box.SendScintilla(QsciScintillaBase::SCI_APPENDTEXT, static_cast<unsigned long>(Held.size()), Held.data());
    TStringList List;
    List.Assign(Box.Lines());
    ASSERT_EQ(List.Count(), 4u);
    EXPECT_EQ(List.Get(0), "ét\uFFFD");
    EXPECT_EQ(List.Get(1), "\uFFFD");
    EXPECT_EQ(List.Get(2), "𝄞");
    for (std::size_t I = 0; I < List.Count(); ++I)
        EXPECT_EQ(List.Get(I), Box.Lines().Get(I));
}

TEST_F(Memo, LinesAssignedToThemselvesEndEachWithCrLf)
{
    Box.ReplaceText(u"un\rdeux\ntrois"_s);
    Box.Lines().Assign(Box.Lines());
    EXPECT_EQ(Box.Text(), u"un\r\ndeux\r\ntrois\r\n"_s);
}

} // namespace
