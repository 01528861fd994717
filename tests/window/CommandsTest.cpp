/*
 * Drives TForm1 with simulated clicks and keys over a fake clipboard, and checks the three
 * buttons' commands. Button1 replaces the memo with the clipboard text, Button2 sorts the lines
 * and ends each with CR LF, and Button3 copies the memo to the clipboard. Each Commands test gets
 * its own fake clipboard and form. Click goes through WatchForErrorBox, so every command's result
 * is paired with the error box it raised, or nullopt. Further groups check the undo and redo
 * history, the focus after a click, the error boxes on clipboard failures, and the helpers
 * WithFullStop and TitleFromExecutable.
 */
#include "CommandCases.h"
#include "ErrorBox.h"
#include "ErrorBoxWatch.h"
#include "FakeClipboard.h"
#include "TApplication.h"
#include "TButton.h"
#include "TMemo.h"
#include "Unit1.h"
#include "WindowSetUp.h"

#include <QApplication>
#include <QSignalSpy>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <array>
#include <optional>

namespace {

using namespace Qt::StringLiterals;

// The window on screen with a fake clipboard behind it.
class Commands : public ::testing::Test {
protected:
    // An ASSERT, so a window that is never exposed stops the test before any click.
    void SetUp() override { ASSERT_TRUE(ShowAndExpose(Form)); }

    void SetMemoText(const QString& Text)
    {
        // The undo history is emptied after the replacement, so the setup text is no undo step.
        // Checks of isUndoAvailable then see only the steps the command made.
        Form.Memo1->ReplaceText(Text);
        Form.Memo1->EmptyUndoHistory();
    }

    // Clicks Button as a user would and gives back the error box it led to.
    std::optional<SeenBox> Click(TButton* Button)
    {
        // mouseClick goes through the button's mouse events, not through click().
        return WatchForErrorBox([Button] { QTest::mouseClick(Button, Qt::LeftButton); });
    }

    // Board is declared before Form, so it is built first and destroyed last, and the form never
    // outlives the clipboard installed for it.
    FakeClipboardInstalled Board;
    TForm1 Form;
};

class UserSteps : public Commands, public ::testing::WithParamInterface<CommandCases::Case> {};

TEST_P(UserSteps, LeaveTheEditingAreaAsOnEveryPlatform)
{
    using CommandCases::Step;
    for (const CommandCases::Action& A : GetParam().Steps) {
        // The explicit size keeps any NUL inside A.Text.
        const QString Text = QString::fromUtf8(A.Text.data(), static_cast<qsizetype>(A.Text.size()));
        switch (A.Kind) {
        case Step::Type:
            // Key by key, each carrying its character (QTest's own typing
            // knows only ASCII keys).
            for (const QChar Ch : Text)
                QTest::sendKeyEvent(QTest::Click, Form.Memo1, Qt::Key_unknown, QString(Ch), Qt::NoModifier);
            break;
        case Step::Coller:
            // A "Coller" step is a clipboard text followed by a click on Button1; "Trier" is a
            // click on Button2.
            Board->Text = Text;
            ASSERT_EQ(Click(Form.Button1), std::nullopt);
            break;
        case Step::Trier:
            ASSERT_EQ(Click(Form.Button2), std::nullopt);
            break;
        case Step::Undo:
            QTest::keyClick(Form.Memo1, Qt::Key_Z, Qt::ControlModifier);
            // An undone replacement's text is swapped in once the key is handled.
            QTest::qWait(1);
            break;
        }
    }
    // Compares the memo as UTF-8 bytes with the expected bytes of the case.
    EXPECT_EQ(Form.Memo1->Utf8Text(), GetParam().MemoAfter);
}

INSTANTIATE_TEST_SUITE_P(Cases, UserSteps, ::testing::ValuesIn(CommandCases::All),
                         [](const auto& Info) { return std::string(Info.param.Name); });

struct PasteCase {
    const char* Name;
    QString MemoBefore;
    // A nullopt here means the board holds no text at all, which is not the same as empty text.
    std::optional<QString> Clipboard;
    QString MemoAfter;
};

class Paste : public Commands, public ::testing::WithParamInterface<PasteCase> {};

TEST_P(Paste, ClipboardTextBecomesTheWholeMemo)
{
    const PasteCase& C = GetParam();
    SetMemoText(C.MemoBefore);
    Board->Text = C.Clipboard;
    EXPECT_EQ(Click(Form.Button1), std::nullopt);
    EXPECT_EQ(Form.Memo1->Text(), C.MemoAfter);
    // Pasting must only read the clipboard.
    EXPECT_EQ(Board->Text, C.Clipboard) << "reading changed the clipboard";
}

// "avant\0après\0fin" becomes "avant" because the paste stops at the first NUL. The lone surrogate
// 0xD800 arrives as U+FFFD.
INSTANTIATE_TEST_SUITE_P(
    Cases, Paste,
    ::testing::Values(
        PasteCase{"ReplacesEverything", u"ancien\r\ntexte"_s, u"zèbre\r\nabeille\r\n"_s, u"zèbre\r\nabeille\r\n"_s},
        PasteCase{"IntoEmptyMemo", u""_s, u"mot"_s, u"mot"_s},
        PasteCase{"NoTextEmptiesTheMemo", u"gardé ?"_s, std::nullopt, u""_s},
        PasteCase{"EmptyTextEmptiesTheMemo", u"gardé ?"_s, u""_s, u""_s},
        PasteCase{"StopsAtTheFirstNul", u"x"_s, u"avant\0après\0fin"_s, u"avant"_s},
        PasteCase{"LeadingNulGivesEmptyText", u"x"_s, u"\0reste"_s, u""_s},
        PasteCase{"LineBreaksKeptAsTheyAre", u""_s, u"a\rb\nc\r\nd\n\r"_s, u"a\rb\nc\r\nd\n\r"_s},
        PasteCase{"NothingTrimmed", u""_s, u"  espaces \t\r\n\r\n"_s, u"  espaces \t\r\n\r\n"_s},
        PasteCase{"BeyondTheBasicPlane", u""_s, u"𝄞 clé\u00A0€"_s, u"𝄞 clé\u00A0€"_s},
        PasteCase{"SameLengthOtherText", u"clé a"_s, u"clé b"_s, u"clé b"_s},
        PasteCase{"SameBytesCountOtherCharacters", u"éa"_s, u"aé"_s, u"aé"_s},
        PasteCase{"LoneSurrogateShowsAsReplacement", u""_s, u"a"_s + QChar(0xD800) + u"b"_s, u"a\uFFFDb"_s}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(Commands, PasteOfTheSameTextLeavesTheMemoUntouched)
{
    SetMemoText(u"même\rtexte\n"_s);
    Board->Text = u"même\rtexte\n"_s;
    // No textChanged and no undo step: a paste that equals the memo is skipped.
    QSignalSpy Changes(Form.Memo1, &QsciScintilla::textChanged);
    EXPECT_EQ(Click(Form.Button1), std::nullopt);
    EXPECT_EQ(Changes.count(), 0);
    EXPECT_FALSE(Form.Memo1->isUndoAvailable());
}

TEST_F(Commands, PasteThatDiffersOnlyInLineBreaksReplaces)
{
    SetMemoText(u"a\r\nb"_s);
    // Line breaks count in the comparison, so "a\r\nb" and "a\nb" differ and the paste replaces.
    Board->Text = u"a\nb"_s;
    Click(Form.Button1);
    EXPECT_EQ(Form.Memo1->Text(), u"a\nb"_s);
}

QString Repeated(const QString& Text, qsizetype Times)
{
    return Text.repeated(Times);
}

struct SortCase {
    const char* Name;
    QString Before;
    QString After;
};

class Sort : public Commands, public ::testing::WithParamInterface<SortCase> {};

TEST_P(Sort, LinesAreOrderedAndEachEndsWithCrLf)
{
    SetMemoText(GetParam().Before);
    Board->Text = u"intact"_s;
    EXPECT_EQ(Click(Form.Button2), std::nullopt);
    EXPECT_EQ(Form.Memo1->Text(), GetParam().After);
    // Sorting leaves the clipboard untouched.
    EXPECT_EQ(Board->Text, u"intact"_s);
}

// "x\r\n\r\nw\n" holds the lines x, empty and w, which sort to empty, w, x. Each repetition of the
// large case is 12 + 4 = 16 UTF-8 bytes, so 200000 of them make about 3.2 MB.
INSTANTIATE_TEST_SUITE_P(Cases, Sort,
                         ::testing::Values(SortCase{"EmptyMemoStaysEmpty", u""_s, u""_s},
                                           SortCase{"OneLineGainsItsBreak", u"seul"_s, u"seul\r\n"_s},
                                           SortCase{"FrenchOrderIgnoringCase",
                                                    u"zèbre\r\nÉcrire\r\nabeille\r\nEcole\r\n"_s,
                                                    u"abeille\r\nEcole\r\nÉcrire\r\nzèbre\r\n"_s},
                                           SortCase{"LoneCrAndLfBreakLines", u"c\rb\na\r\n"_s, u"a\r\nb\r\nc\r\n"_s},
                                           SortCase{"EmptyLinesComeFirst", u"x\r\n\r\nw\n"_s, u"\r\nw\r\nx\r\n"_s},
                                           SortCase{"OnlyABreak", u"\r\n"_s, u"\r\n"_s},
                                           // More than one piece of the editor's encoding, with characters of
                                           // two, three and four bytes across the pieces' edges.
                                           SortCase{"TextOfSeveralMegabytes", Repeated(u"zé€𝄞\r\nà\r\n"_s, 200'000),
                                                    Repeated(u"à\r\n"_s, 200'000) + Repeated(u"zé€𝄞\r\n"_s, 200'000)}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

struct SortedCase {
    const char* Name;
    QString Before;
    // Whether the sort is expected to raise textChanged and leave an undo step.
    bool Rewritten;
};

class AlreadySorted : public Commands, public ::testing::WithParamInterface<SortedCase> {};

// A sort that would write the very text already there changes nothing, as
// a paste of that text does; one that only adds CR LF breaks rewrites it.
TEST_P(AlreadySorted, SortRewritesOnlyWhatItChanges)
{
    SetMemoText(GetParam().Before);
    QSignalSpy Changes(Form.Memo1, &QsciScintilla::textChanged);
    EXPECT_EQ(Click(Form.Button2), std::nullopt);
    EXPECT_EQ(Changes.count() > 0, GetParam().Rewritten);
    EXPECT_EQ(Form.Memo1->isUndoAvailable(), GetParam().Rewritten);
}

// "abeille\r\nEcole" is already in order, yet the sort adds the missing final CR LF, so it is
// rewritten.
INSTANTIATE_TEST_SUITE_P(Cases, AlreadySorted,
                         ::testing::Values(SortedCase{"SortedWithCrLf", u"abeille\r\nEcole\r\nÉcrire\r\n"_s, false},
                                           SortedCase{"Empty", u""_s, false},
                                           SortedCase{"EmptyLines", u"\r\n\r\n"_s, false},
                                           SortedCase{"NoFinalBreak", u"abeille\r\nEcole"_s, true},
                                           SortedCase{"LoneBreaks", u"a\nb\rc\r\n"_s, true},
                                           SortedCase{"LoneCrAtTheEnd", u"a\r\nb\r\n\r"_s, true},
                                           SortedCase{"SortedButOneLine", u"a\r\nc\r\nb\r\n"_s, true}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// Sorting twice leaves one step to undo: the first sort's.
TEST_F(Commands, SecondSortAddsNoUndoStep)
{
    SetMemoText(u"poire\r\nabricot\r\n"_s);
    // The second sort finds the text already sorted and changes nothing, so a single undo returns
    // to the text before the first sort.
    Click(Form.Button2);
    Click(Form.Button2);
    Form.Memo1->undo();
    EXPECT_EQ(Form.Memo1->Text(), u"poire\r\nabricot\r\n"_s);
    EXPECT_FALSE(Form.Memo1->isUndoAvailable());
}

TEST_F(Commands, SortIsOneUndoStepAndRedoable)
{
    // Holds a lone CR, a lone LF, an empty line and no final break. Its lines poire, abricot,
    // pomme, empty and figue sort to empty, abricot, figue, poire, pomme.
    const QString Before = u"poire\rabricot\npomme\r\n\r\nfigue"_s;
    SetMemoText(Before);
    Form.Memo1->setFocus();
    Click(Form.Button2);
    const QString Sorted = u"\r\nabricot\r\nfigue\r\npoire\r\npomme\r\n"_s;
    ASSERT_EQ(Form.Memo1->Text(), Sorted);

    // Sent as key events to the memo, which has the focus from setFocus.
    QTest::keyClick(Form.Memo1, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Form.Memo1->Text(), Before);
    EXPECT_FALSE(Form.Memo1->isUndoAvailable()) << "the sort took more than one undo step";

    QTest::keyClick(Form.Memo1, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Form.Memo1->Text(), Sorted);
    QTest::keyClick(Form.Memo1, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Form.Memo1->Text(), Before);
}

struct KeysAfterClickCase {
    const char* Name;
    int Button; // 0: Coller, 1: Trier, 2: Copier
    QString Before;
    QString After;
};

class KeysAfterClick : public Commands, public ::testing::WithParamInterface<KeysAfterClickCase> {};

// The window starts with the focus in the editing area, and a click leaves
// it there: the keys typed right after it (Ctrl+Z, Ctrl+Y) reach the editing
// area, not the button.
TEST_P(KeysAfterClick, ReachTheEditingArea)
{
    const KeysAfterClickCase& C = GetParam();
    // The window's own focus, as it starts: the editing area.
    QApplication::setActiveWindow(&Form);
    ASSERT_EQ(QApplication::focusWidget(), Form.Memo1);
    SetMemoText(C.Before);
    Board->Text = u"collé\r\n"_s;
    // The array is indexed by C.Button, so 0, 1 and 2 pick Button1, Button2 and Button3.
    ASSERT_EQ(Click(std::array{Form.Button1, Form.Button2, Form.Button3}[C.Button]), std::nullopt);
    ASSERT_EQ(Form.Memo1->Text(), C.After);
    EXPECT_EQ(QApplication::focusWidget(), Form.Memo1);

    // Sent to whatever has the focus, so the keys would reach the button if the click had taken
    // the focus.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    QTest::qWait(1);
    EXPECT_EQ(Form.Memo1->Text(), C.Before) << "Ctrl+Z";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Y, Qt::ControlModifier);
    QTest::qWait(1);
    EXPECT_EQ(Form.Memo1->Text(), C.After) << "Ctrl+Y";
}

INSTANTIATE_TEST_SUITE_P(Buttons, KeysAfterClick,
                         ::testing::Values(KeysAfterClickCase{"Coller", 0, u"avant"_s, u"collé\r\n"_s},
                                           KeysAfterClickCase{"Trier", 1, u"b\r\na"_s, u"a\r\nb\r\n"_s},
                                           // Nothing to undo: the keys still reach the editing area.
                                           KeysAfterClickCase{"Copier", 2, u"mot"_s, u"mot"_s}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(Commands, PasteIsOneUndoStep)
{
    SetMemoText(u"avant"_s);
    Board->Text = u"après\r\n"_s;
    Click(Form.Button1);
    // The paste makes one step: one undo gives back "avant" and leaves nothing more to undo.
    Form.Memo1->undo();
    EXPECT_EQ(Form.Memo1->Text(), u"avant"_s);
    EXPECT_FALSE(Form.Memo1->isUndoAvailable());
}

// Past its budget (64 MiB of removed text), the undo history drops its older
// steps; the latest replacement can still be undone.
TEST_F(Commands, UndoHistoryDropsItsOldestStepsPastItsBudget)
{
    // Lines of 64 bytes, as one line of 33 MiB would take the editor long to lay out.
    const QString A = (QString(62, u'a') + u"\r\n"_s).repeated(33 << 14);
    // 33 << 14 is 540672 lines of 62 letters plus CR LF, 64 bytes each, so 34603008 bytes, exactly
    // 33 MiB.
    const QString B = (QString(62, u'b') + u"\r\n"_s).repeated(33 << 14);
    const auto Paste = [this](const QString& Text) {
        Board->Text = Text;
        Click(Form.Button1);
    };
    SetMemoText(u"avant"_s);
    Paste(A);
    Paste(u"c"_s);
    // The steps that removed "avant" and A (33 MiB) fit.
    Form.Memo1->undo();
    // EXPECT_TRUE on the comparison keeps a failure from printing 33 MiB of text.
    EXPECT_TRUE(Form.Memo1->Text() == A);
    Form.Memo1->undo();
    EXPECT_EQ(Form.Memo1->Text(), u"avant"_s);
    Form.Memo1->redo();
    Form.Memo1->redo();
    ASSERT_EQ(Form.Memo1->Text(), u"c"_s);

    // "c" is removed by B and B by "d". Holding B's removal with A's makes 66 MiB, over the 64 MiB
    // budget.
    Paste(B);
    Paste(u"d"_s);
    // With the step that removed B, 66 MiB would be held: only that step is kept.
    Form.Memo1->undo();
    EXPECT_TRUE(Form.Memo1->Text() == B);
    EXPECT_FALSE(Form.Memo1->isUndoAvailable());
}

// A "Trier" that changes nothing leaves the undo history as it was, even when
// a replacement of the text would have had to drop it for room.
TEST_F(Commands, SortThatChangesNothingKeepsTheUndoHistory)
{
    const QString A = (QString(62, u'a') + u"\r\n"_s).repeated(33 << 14);
    // 540672 lines of "b\r\n" followed by 540672 lines of 61 c's plus CR LF come to 66 × 540672 =
    // 35684352 bytes, about 34 MiB, already in order. Rewriting them would add about 34 MiB to A's
    // 33 MiB, over the budget.
    const QString Sorted = u"b\r\n"_s.repeated(33 << 14) + (QString(61, u'c') + u"\r\n"_s).repeated(33 << 14);
    SetMemoText(A);
    Board->Text = Sorted;
    Click(Form.Button1);
    ASSERT_TRUE(Form.Memo1->isUndoAvailable());
    QSignalSpy Changes(Form.Memo1, &QsciScintilla::textChanged);
    // The sort finds its result equal to the memo, so it neither replaces the text nor touches the
    // history.
    EXPECT_EQ(Click(Form.Button2), std::nullopt);
    EXPECT_EQ(Changes.count(), 0);
    Form.Memo1->undo();
    EXPECT_TRUE(Form.Memo1->Text() == A) << "the undo history was dropped";
}

// Undo and redo walk back and forth through replacements and what was typed
// between them, each step exactly.
TEST_F(Commands, UndoAndRedoWalkThroughReplacementsAndTyping)
{
    SetMemoText(u"avant"_s);
    Form.Memo1->setFocus();
    Board->Text = u"pomme\rabricot\r\n"_s;
    Click(Form.Button1);
    // After the paste the cursor is at the start, so "x" goes in front of "pomme", as Steps[1]
    // shows.
    QTest::keyClicks(Form.Memo1, u"x"_s);
    Click(Form.Button2);
    // Steps[0] is the sorted text. Steps 1 to 3 are the texts after each undo, going back through
    // the sort, the typing and the paste to "avant".
    const QString Steps[] = {u"abricot\r\nxpomme\r\n"_s, u"xpomme\rabricot\r\n"_s, u"pomme\rabricot\r\n"_s, u"avant"_s};
    ASSERT_EQ(Form.Memo1->Text(), Steps[0]);
    for (int Step = 1; Step < 4; ++Step) {
        QTest::keyClick(Form.Memo1, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(Form.Memo1->Text(), Steps[Step]) << "undo " << Step;
    }
    EXPECT_FALSE(Form.Memo1->isUndoAvailable());
    // Redo goes forward from step 2 down to step 0; one more undo then brings back step 1.
    for (int Step = 2; Step >= 0; --Step) {
        Form.Memo1->redo();
        EXPECT_EQ(Form.Memo1->Text(), Steps[Step]) << "redo to step " << Step;
    }
    EXPECT_FALSE(Form.Memo1->isRedoAvailable());
    Form.Memo1->undo();
    EXPECT_EQ(Form.Memo1->Text(), Steps[1]);
}

// Typing after an undo leaves nothing to redo; undoing goes on from there.
TEST_F(Commands, TypingAfterUndoingASortLeavesNothingToRedo)
{
    SetMemoText(u"b\r\na\r\n"_s);
    Form.Memo1->setFocus();
    Click(Form.Button2);
    Form.Memo1->undo();
    // After the undo the cursor is at the start, so the text becomes "xb\r\na\r\n".
    QTest::keyClicks(Form.Memo1, u"x"_s);
    ASSERT_EQ(Form.Memo1->Text(), u"xb\r\na\r\n"_s);
    EXPECT_FALSE(Form.Memo1->isRedoAvailable());
    // With nothing to redo, redo leaves the text unchanged.
    Form.Memo1->redo();
    EXPECT_EQ(Form.Memo1->Text(), u"xb\r\na\r\n"_s);
    Form.Memo1->undo();
    EXPECT_EQ(Form.Memo1->Text(), u"b\r\na\r\n"_s);
    EXPECT_FALSE(Form.Memo1->isUndoAvailable());
}

struct CopyCase {
    const char* Name;
    QString Memo;
};

class Copy : public Commands, public ::testing::WithParamInterface<CopyCase> {};

TEST_P(Copy, WholeMemoTextGoesToTheClipboardExactly)
{
    SetMemoText(GetParam().Memo);
    // The old clipboard content must be replaced entirely.
    Board->Text = u"ancien contenu"_s;
    EXPECT_EQ(Click(Form.Button3), std::nullopt);
    EXPECT_EQ(Board->Text, GetParam().Memo);
    EXPECT_EQ(Form.Memo1->Text(), GetParam().Memo);
}

INSTANTIATE_TEST_SUITE_P(Cases, Copy,
                         ::testing::Values(CopyCase{"EmptyMemoStoresEmptyText", u""_s},
                                           CopyCase{"LineBreaksAsHeld", u"a\rb\nc\r\n\r\n"_s},
                                           CopyCase{"NoTrailingBreakAdded", u"sans fin"_s},
                                           CopyCase{"Accents", u"déjà vu\r\nœuvre\r\n𝄞"_s}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(Commands, SortThenCopyLeavesTextEndingWithCrLf)
{
    SetMemoText(u"b\na"_s);
    Click(Form.Button2);
    Click(Form.Button3);
    // The sort's CR LF endings reach the clipboard through the copy.
    EXPECT_EQ(Board->Text, u"a\r\nb\r\n"_s);
}

TEST_F(Commands, ClosingWithTextAsksNothing)
{
    SetMemoText(u"non enregistré"_s);
    bool Closed = false;
    // No box at all: closing with text in the memo asks nothing, and close() returns true.
    EXPECT_EQ(WatchForErrorBox([&] { Closed = Form.close(); }), std::nullopt);
    EXPECT_TRUE(Closed);
    EXPECT_FALSE(Form.isVisible());
}

// A failure leaves its handler through the button and reaches the error box.
class Failures : public Commands {
protected:
    void ExpectErrorBox(const std::optional<SeenBox>& Box, const QString& Text)
    {
        // In GoogleTest a fatal assertion inside a helper returns only from that helper, so the
        // calling test goes on.
        ASSERT_TRUE(Box.has_value()) << "no error box";
        EXPECT_EQ(Box->Text, Text);
        EXPECT_EQ(Box->Title, TApplication::Instance().Title());
        EXPECT_EQ(Box->Icon, QMessageBox::Critical);
        EXPECT_EQ(Box->Buttons, QMessageBox::Ok);
        EXPECT_EQ(Box->Modality, Qt::ApplicationModal);
        // Owned by the window, so that it stays above it, centred on it.
        EXPECT_EQ(Box->Owner, &Form);
        EXPECT_TRUE(Box->TransientForOwner);
        EXPECT_FALSE(Box->MinimiseButton);
    }

    // Built from FakeClipboard::BusyReason with a final full stop added.
    const QString BusyMessage = "Impossible d'ouvrir le Presse-papiers : " + FakeClipboard::BusyReason + ".";
};

TEST_F(Failures, PasteFromABusyClipboardKeepsTheMemo)
{
    SetMemoText(u"à garder\r\n"_s);
    Board->Text = u"nouveau"_s;
    Board->HeldOpenElsewhere = true;
    ExpectErrorBox(Click(Form.Button1), BusyMessage);
    EXPECT_EQ(Form.Memo1->Text(), u"à garder\r\n"_s);

    Board->HeldOpenElsewhere = false;
    // Clearing HeldOpenElsewhere shows that the window still works after the failure.
    EXPECT_EQ(Click(Form.Button1), std::nullopt) << "the window is not usable after the failure";
    EXPECT_EQ(Form.Memo1->Text(), u"nouveau"_s);
}

TEST_F(Failures, CopyToABusyClipboardLeavesItAsItWas)
{
    SetMemoText(u"texte"_s);
    Board->Text = u"d'un autre programme"_s;
    Board->HeldOpenElsewhere = true;
    ExpectErrorBox(Click(Form.Button3), BusyMessage);
    EXPECT_EQ(Board->Text, u"d'un autre programme"_s);
    EXPECT_EQ(Form.Memo1->Text(), u"texte"_s);
}

TEST_F(Failures, CopyThatTheClipboardRefusesLeavesItEmpty)
{
    SetMemoText(u"texte"_s);
    Board->Text = u"d'un autre programme"_s;
    Board->RefusesText = true;
    ExpectErrorBox(Click(Form.Button3), u"Ressources système insuffisantes."_s);
    // The refused copy leaves the board empty, not holding its old text, and the box shows the
    // out-of-resources message.
    EXPECT_EQ(Board->Text, std::nullopt);
    EXPECT_EQ(Form.Memo1->Text(), u"texte"_s);

    Board->RefusesText = false;
    EXPECT_EQ(Click(Form.Button3), std::nullopt);
    EXPECT_EQ(Board->Text, u"texte"_s);
}

TEST_F(Failures, TitleFollowsTheExecutableName)
{
    Board->HeldOpenElsewhere = true;
    const auto Box = Click(Form.Button1);
    ASSERT_TRUE(Box.has_value());
    // Compared with what TitleFromExecutable makes of the running test's own executable.
    EXPECT_EQ(Box->Title, TitleFromExecutable(QCoreApplication::applicationFilePath()));
    EXPECT_FALSE(Box->Title.isEmpty());
}

struct FullStopCase {
    const char* Name;
    QString Message;
    QString Shown;
};

class FullStop : public ::testing::TestWithParam<FullStopCase> {};

TEST_P(FullStop, AddedOnlyAfterACharacterBeyondTheFullStop)
{
    EXPECT_EQ(WithFullStop(GetParam().Message), GetParam().Shown);
}

// A full stop follows letters, digits, "?" and "/". It is not added after ".", "!", "-", a space,
// or empty text; for example, "question ?" becomes "question ?.".
INSTANTIATE_TEST_SUITE_P(
    Messages, FullStop,
    ::testing::Values(FullStopCase{"Empty", u""_s, u""_s}, FullStopCase{"Letter", u"Ressources"_s, u"Ressources."_s},
                      FullStopCase{"FullStop", u"fini."_s, u"fini."_s},
                      FullStopCase{"QuestionMark", u"question ?"_s, u"question ?."_s},
                      FullStopCase{"ExclamationMark", u"exclamation!"_s, u"exclamation!"_s},
                      FullStopCase{"Hyphen", u"a-"_s, u"a-"_s}, FullStopCase{"Slash", u"chemin/"_s, u"chemin/."_s},
                      FullStopCase{"Space", u"espace "_s, u"espace "_s}, FullStopCase{"Digit", u"0"_s, u"0."_s},
                      FullStopCase{"AccentedLetter", u"été"_s, u"été."_s}),
    [](const auto& Info) { return std::string(Info.param.Name); });

struct TitleCase {
    const char* Name;
    QString Executable;
    QString Title;
};

class Title : public ::testing::TestWithParam<TitleCase> {};

TEST_P(Title, FileNameCutAtItsFirstDotRestInLowerCase)
{
    EXPECT_EQ(TitleFromExecutable(GetParam().Executable), GetParam().Title);
}

// The name is cut at its first dot and lower-cased past its first letter: "ÉDITEUR" becomes
// "Éditeur", "Outil.Tri.bin" becomes "Outil", and ".cache" becomes empty because its first dot
// comes first.
INSTANTIATE_TEST_SUITE_P(
    Executables, Title,
    ::testing::Values(TitleCase{"LowerCase", u"/usr/bin/lindavo"_s, u"lindavo"_s},
                      TitleCase{"UpperCaseWithExtension", u"/opt/Lindavo/LINDAVO.exe"_s, u"Lindavo"_s},
                      TitleCase{"DotsInFolderAndName", u"/home/x/my.app.v2/Outil.Tri.bin"_s, u"Outil"_s},
                      TitleCase{"AccentedNoFolder", u"ÉDITEUR"_s, u"Éditeur"_s},
                      TitleCase{"LeadingDot", u"/tmp/.cache"_s, u""_s}),
    [](const auto& Info) { return std::string(Info.param.Name); });

} // namespace
