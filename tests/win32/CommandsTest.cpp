// The three commands with a fake clipboard behind them: what reaches the
// clipboard, in which calls, what the memo holds afterwards, and the error
// box for each failure.
#include "CommandCases.h"
#include "ErrorBoxRecorder.h"
#include "FakeClipboard.h"
#include "FormTesting.h"
#include "LineCollation.h"
#include "LineText.h"
#include "LineTextTesting.h"
#include "TApplication.h"
#include "TButton.h"
#include "TMemo.h"
#include "Unit1.h"
#include "WideText.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <iterator>
#include <memory>
#include <optional>
#include <semaphore>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

using namespace std::chrono_literals;
using ::testing::ElementsAre;

// The expected error-box texts, compared character for character: Busy when the clipboard is held
// open elsewhere, NotGiven when text is announced and not delivered, Silent when the owner does
// not answer, and Refused when a copy cannot be completed.
const std::wstring Busy = L"Impossible d'ouvrir le Presse-papiers : Accès refusé.";
const std::wstring NotGiven =
    L"Impossible d'ouvrir le Presse-papiers : le propriétaire du Presse-papiers n'a pas livré son texte.";
const std::wstring Silent = L"Impossible d'ouvrir le Presse-papiers : le propriétaire du Presse-papiers ne répond pas.";
const std::wstring Refused = L"Ressources système insuffisantes.";

// The window with a fake clipboard and a recorded error box behind it.
class Commands : public ::testing::Test {
protected:
    // Makes this fixture's form both the application's main form and the global Form1, so code
    // reaching the window either way sees it; TearDown clears both so neither keeps pointing at
    // Form once the fixture is destroyed.
    void SetUp() override
    {
        Application->SetMainForm(&Form);
        Form1 = &Form;
    }
    void TearDown() override
    {
        Form1 = nullptr;
        Application->SetMainForm(nullptr);
    }

    // Clears the recorded clipboard calls after filling the memo, so the call lists compared later
    // begin with the command under test.
    void SetMemoText(const std::wstring& Text)
    {
        Form.Memo1->ReplaceAll(Text);
        Board->Calls.clear();
    }
    // Reads the text back from the edit control's window, not from the memo object, so the tests
    // check what the control actually holds.
    std::wstring MemoText() const { return WindowText(Form.Memo1->Handle()); }

    // Clicks Button as the system does when the user clicks it.
    void Click(const TButton* Button) { SendMessageW(Button->Handle(), BM_CLICK, 0, 0); }

    // The one error box shown, or nothing.
    std::optional<std::wstring> BoxText() const
    {
        // A second box fails the test, but the first is still returned; each box must also be
        // owned by the main window and carry the application's title, or the test fails even when
        // the text matches.
        EXPECT_LE(Boxes.Seen().size(), 1U);
        if (Boxes.Seen().empty())
            return std::nullopt;
        const SeenBox& Box = Boxes.Seen().front();
        EXPECT_EQ(Box.Owner, Form.Handle()) << "modal for the main window";
        EXPECT_EQ(Box.Title, Application->Title());
        return Box.Text;
    }

    // Declared before Form, so the fake clipboard and the box recorder are constructed before the
    // form and destroyed after it.
    FakeClipboardInstalled Board;
    ErrorBoxRecorder Boxes;
    TForm1 Form;
};

// One test per scripted case in CommandCases::All, named after the case.
class UserSteps : public Commands, public ::testing::WithParamInterface<CommandCases::Case> {};

TEST_P(UserSteps, LeaveTheEditingAreaAsOnEveryPlatform)
{
    using CommandCases::Step;
    // Type sends each UTF-16 unit as its own WM_CHAR, so a character beyond the basic plane
    // arrives as two messages; Coller appends exactly one NUL before putting the block, then
    // clicks Button1; Trier clicks Button2.
    for (const CommandCases::Action& A : GetParam().Steps) {
        const std::wstring Text = FromUtf8(A.Text);
        switch (A.Kind) {
        case Step::Type:
            for (const wchar_t Unit : Text)
                SendMessageW(Form.Memo1->Handle(), WM_CHAR, Unit, 0);
            break;
        case Step::Coller:
            Board->PutBlock(Text + L'\0');
            Click(Form.Button1);
            break;
        case Step::Trier:
            Click(Form.Button2);
            break;
        case Step::Undo:
            // What Ctrl+Z and the context menu's Undo send.
            SendMessageW(Form.Memo1->Handle(), WM_UNDO, 0, 0);
            break;
        }
        // ASSERT stops at the first step that showed a box, so later steps never run on a window
        // that has already failed.
        ASSERT_EQ(BoxText(), std::nullopt);
    }
    // Compared as UTF-8 because the case table holds UTF-8 strings.
    EXPECT_EQ(ToUtf8(MemoText()), GetParam().MemoAfter);
}

INSTANTIATE_TEST_SUITE_P(Cases, UserSteps, ::testing::ValuesIn(CommandCases::All),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// Block is built with std::wstring(pointer, count) in the table, because the plain constructor
// stops at the first NUL; for example, std::wstring(L"mot\0", 4) is four units: m, o, t and NUL.
struct PasteCase {
    const char* Name;
    std::wstring MemoBefore;
    std::optional<std::wstring> Block; // nothing: the clipboard holds no text
    std::wstring MemoAfter;
};

class Paste : public Commands, public ::testing::WithParamInterface<PasteCase> {};

TEST_P(Paste, ClipboardTextBecomesTheWholeMemo)
{
    const PasteCase& C = GetParam();
    SetMemoText(C.MemoBefore);
    if (C.Block)
        Board->PutBlock(*C.Block);
    Click(Form.Button1);
    EXPECT_EQ(BoxText(), std::nullopt);
    EXPECT_EQ(MemoText(), C.MemoAfter);
    // Paste must leave the clipboard as it found it; with no block put, both sides are empty
    // optionals and compare equal.
    EXPECT_EQ(Board->Block(), C.Block) << "reading changed the clipboard";
    // With text present, one availability check is enough before GetClipboardData. Without text,
    // three checks are made, one per text format, and GetClipboardData is never called.
    if (C.Block)
        EXPECT_THAT(Board->Calls,
                    ElementsAre("OpenClipboard", "IsClipboardFormatAvailable", "GetClipboardData", "CloseClipboard"));
    else
        EXPECT_THAT(Board->Calls,
                    ElementsAre("OpenClipboard", "IsClipboardFormatAvailable", "IsClipboardFormatAvailable",
                                "IsClipboardFormatAvailable", "CloseClipboard"))
            << "no text announced: every text format asked for, no owner asked";
}

// Traces: ReplacesEverything is 5+2+7+2 units plus NUL, 17 in all. StopsAtTheFirstNul holds 12
// units, "avant", NUL, "après", NUL, and only "avant" reaches the memo. NoNul uses the plain
// constructor, so its 8 units have no NUL and are read whole. BeyondTheBasicPlane has 𝄞 as two
// units plus 6 more, 8, plus NUL makes 9.
INSTANTIATE_TEST_SUITE_P(
    Cases, Paste,
    ::testing::Values(
        PasteCase{"ReplacesEverything", L"ancien\r\ntexte", std::wstring(L"zèbre\r\nabeille\r\n\0", 17),
                  L"zèbre\r\nabeille\r\n"},
        PasteCase{"IntoEmptyMemo", L"", std::wstring(L"mot\0", 4), L"mot"},
        PasteCase{"NoTextEmptiesTheMemo", L"gardé ?", std::nullopt, L""},
        PasteCase{"EmptyTextEmptiesTheMemo", L"gardé ?", std::wstring(L"\0", 1), L""},
        PasteCase{"StopsAtTheFirstNul", L"x", std::wstring(L"avant\0après\0", 12), L"avant"},
        PasteCase{"LeadingNulGivesEmptyText", L"x", std::wstring(L"\0reste\0", 7), L""},
        PasteCase{"NoNulReadsToTheEndOfTheBlockAndNoFurther", L"x", L"sans fin", L"sans fin"},
        PasteCase{"LineBreaksKeptAsTheyAre", L"", std::wstring(L"a\rb\nc\r\nd\n\r\0", 11), L"a\rb\nc\r\nd\n\r"},
        PasteCase{"NothingTrimmed", L"", std::wstring(L"  espaces \t\r\n\r\n\0", 16), L"  espaces \t\r\n\r\n"},
        PasteCase{"BeyondTheBasicPlane", L"", std::wstring(L"𝄞 clé\u00A0€\0", 9), L"𝄞 clé\u00A0€"}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// The block equals the memo after the typed "x", so nothing should change: the undoable insertion
// made with EM_REPLACESEL TRUE and the selection 2..5 must both survive the paste.
TEST_F(Commands, PasteOfTheSameTextLeavesTheMemoUntouched)
{
    SetMemoText(L"même\rtexte\n");
    // An edit the user could undo, and a selection: replacing the text would lose both.
    SendMessageW(Form.Memo1->Handle(), EM_SETSEL, 0, 0);
    SendMessageW(Form.Memo1->Handle(), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(L"x"));
    SendMessageW(Form.Memo1->Handle(), EM_SETSEL, 2, 5);
    // 13 units: "xmême" 5, "\r" 1, "texte" 5, "\n" 1, then the NUL.
    Board->PutBlock(std::wstring(L"xmême\rtexte\n\0", 13));
    Click(Form.Button1);
    EXPECT_EQ(MemoText(), L"xmême\rtexte\n");
    EXPECT_TRUE(SendMessageW(Form.Memo1->Handle(), EM_CANUNDO, 0, 0));
    DWORD Start = 0, End = 0;
    SendMessageW(Form.Memo1->Handle(), EM_GETSEL, reinterpret_cast<WPARAM>(&Start), reinterpret_cast<LPARAM>(&End));
    EXPECT_EQ(Start, 2U);
    EXPECT_EQ(End, 5U);
}

TEST_F(Commands, PasteWhileTheClipboardIsHeldOpenShowsWhyAndKeepsTheMemo)
{
    SetMemoText(L"garde-moi\r\n");
    Board->PutBlock(std::wstring(L"autre\0", 6));
    Board->HeldOpenElsewhere = true;
    Click(Form.Button1);
    EXPECT_EQ(BoxText(), Busy);
    EXPECT_EQ(MemoText(), L"garde-moi\r\n");
    // OpenClipboard fails while the clipboard is held elsewhere, so it is the only call, and no
    // CloseClipboard follows.
    EXPECT_THAT(Board->Calls, ElementsAre("OpenClipboard")) << "one attempt, nothing to close";
}

// A clipboard that announces only CF_BITMAP counts as holding no text: the memo is emptied and no
// box is shown.
TEST_F(Commands, PasteOfAClipboardHoldingOnlyAPictureEmptiesTheMemo)
{
    SetMemoText(L"texte");
    Board->Announced = CF_BITMAP;
    Click(Form.Button1);
    EXPECT_EQ(BoxText(), std::nullopt);
    EXPECT_EQ(MemoText(), L"");
}

// Announced is the format the fake claims to hold without giving a block, and RenderError is the
// error code the fake is set to carry on that failure; ERROR_SUCCESS means no code.
struct UndeliveredCase {
    const char* Name;
    UINT Announced;
    DWORD RenderError;
    std::wstring Message;
    // The owner quits once asked, and its announcement goes with it.
    bool OwnerQuits = false;
};

class PasteUndelivered : public Commands, public ::testing::WithParamInterface<UndeliveredCase> {};

TEST_P(PasteUndelivered, TextAnnouncedAndNotGivenShowsWhyAndKeepsTheMemo)
{
    const UndeliveredCase& C = GetParam();
    SetMemoText(L"garde-moi\r\n");
    Board->Announced = C.Announced;
    Board->RenderError = C.RenderError;
    if (C.OwnerQuits)
        Board->Rendering = [State = &*Board] { State->Announced = 0; };
    Click(Form.Button1);
    EXPECT_EQ(BoxText(), C.Message);
    EXPECT_EQ(MemoText(), L"garde-moi\r\n");
    // The clipboard must be closed in every case, and CloseClipboard must be the last call.
    EXPECT_FALSE(Board->Open);
    EXPECT_EQ(Board->Calls.back(), "CloseClipboard");
}

// When the code has system words, the box joins the common prefix with them; otherwise NotGiven is
// shown.
INSTANTIATE_TEST_SUITE_P(
    Cases, PasteUndelivered,
    ::testing::Values(UndeliveredCase{"UnicodeText", CF_UNICODETEXT, ERROR_SUCCESS, NotGiven},
                      // The system would convert these for the reader.
                      UndeliveredCase{"AnsiText", CF_TEXT, ERROR_SUCCESS, NotGiven},
                      UndeliveredCase{"OemText", CF_OEMTEXT, ERROR_SUCCESS, NotGiven},
                      // The system's reason, when it gives one.
                      UndeliveredCase{"SystemReason", CF_UNICODETEXT, ERROR_NOT_ENOUGH_MEMORY,
                                      L"Impossible d'ouvrir le Presse-papiers : Pas assez de mémoire."},
                      // A code the system has no words for.
                      UndeliveredCase{"SystemCodeWithoutWords", CF_UNICODETEXT, 0x2000FFFF, NotGiven},
                      UndeliveredCase{"OwnerQuitsWithoutRendering", CF_UNICODETEXT, ERROR_SUCCESS, NotGiven, true}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// The owner sleeps 500 ms before putting its block; the paste must wait that long and show
// "tardif" without a box.
TEST_F(Commands, OwnerRenderingWithinTheLimitGivesItsText)
{
    SetMemoText(L"avant");
    Board->Announced = CF_UNICODETEXT;
    Board->Rendering = [State = &*Board] {
        std::this_thread::sleep_for(500ms);
        State->PutBlock(std::wstring(L"tardif\0", 7));
    };
    Click(Form.Button1);
    EXPECT_EQ(BoxText(), std::nullopt);
    EXPECT_EQ(MemoText(), L"tardif");
}

// An owner that renders only when the test lets it.
struct HeldOwner {
    // All three semaphores start at 0, so each acquire blocks until its release. The owner
    // releases Asked when reached, the test releases Answer to let it render, and the fake's
    // Closing hook releases Closed.
    std::binary_semaphore Asked{0};
    std::binary_semaphore Answer{0};
    std::binary_semaphore Closed{0};
};

TEST_F(Commands, SilentOwnerStopsPasteAndCopyUntilItAnswersAndItsLateTextIsDropped)
{
    SetMemoText(L"garde-moi\r\n");
    Board->Announced = CF_UNICODETEXT;
    // Shared with the reading thread, which outlives the click.
    auto Owner = std::make_shared<HeldOwner>();
    // Blocking on Answer keeps the reading thread inside GetClipboardData, so the clipboard stays
    // open until the test releases it.
    Board->Rendering = [Owner, State = &*Board] {
        Owner->Asked.release();
        Owner->Answer.acquire();
        State->PutBlock(std::wstring(L"tardif\0", 7));
    };
    Board->Closing = [Owner] { Owner->Closed.release(); };

    Click(Form.Button1);
    // The 10 s bound makes a program that never reaches GetClipboardData fail instead of hanging
    // the run.
    ASSERT_TRUE(Owner->Asked.try_acquire_for(10s));
    EXPECT_EQ(BoxText(), Silent);
    EXPECT_EQ(MemoText(), L"garde-moi\r\n");
    EXPECT_TRUE(Board->Open) << "held by the reading thread, which waits for the owner";

    // The clipboard stays held: both commands say so at once, without asking for it.
    Click(Form.Button1);
    Click(Form.Button3);
    // Three boxes: the first paste's, then one each for the second paste and the copy; the
    // unchanged call list shows neither later click touched the clipboard.
    ASSERT_EQ(Boxes.Seen().size(), 3U);
    EXPECT_EQ(Boxes.Seen()[1].Text, Silent);
    EXPECT_EQ(Boxes.Seen()[2].Text, Silent);
    EXPECT_THAT(Board->Calls, ElementsAre("OpenClipboard", "IsClipboardFormatAvailable", "GetClipboardData"));
    EXPECT_EQ(MemoText(), L"garde-moi\r\n");

    Owner->Answer.release();
    // Once released, the owner puts its late block, the reading thread closes the clipboard, and
    // the Closing hook signals Closed; the memo must still hold the old text.
    ASSERT_TRUE(Owner->Closed.try_acquire_for(10s)) << "the reading thread did not close the clipboard";
    EXPECT_THAT(Board->Calls,
                ElementsAre("OpenClipboard", "IsClipboardFormatAvailable", "GetClipboardData", "CloseClipboard"));
    EXPECT_EQ(MemoText(), L"garde-moi\r\n") << "the late text is dropped";

    // Once the owner has answered, the commands go on as before.
    Click(Form.Button1);
    EXPECT_EQ(Boxes.Seen().size(), 3U);
    EXPECT_EQ(MemoText(), L"tardif");
}

// The ways the user pastes into the editing area, as the edit control receives them.
struct PasteWay {
    const char* Name;
    // A function pointer; the capture-less lambdas in PasteWays convert to it.
    void (*Paste)(HWND Memo);
};

// Holds Shift down for the thread's key state while it lives.
class ShiftHeld {
public:
    // Copies the thread's 256-entry key state and marks VK_SHIFT down with the high bit 0x80. The
    // destructor restores the saved copy, and copying is deleted so the restore runs only once.
    ShiftHeld()
    {
        GetKeyboardState(Before);
        BYTE Held[256];
        std::copy(std::begin(Before), std::end(Before), Held);
        Held[VK_SHIFT] = 0x80;
        SetKeyboardState(Held);
    }
    ~ShiftHeld() { SetKeyboardState(Before); }
    ShiftHeld(const ShiftHeld&) = delete;
    ShiftHeld& operator=(const ShiftHeld&) = delete;

private:
    BYTE Before[256];
};

// CtrlV sends 0x16 as WM_CHAR, with lParam 1 as the repeat count. ShiftInsert holds Shift only for
// the duration of its WM_KEYDOWN. ContextMenu sends WM_PASTE directly.
const PasteWay PasteWays[] = {
    {"CtrlV", [](HWND Memo) { SendMessageW(Memo, WM_CHAR, 0x16, 1); }},
    {"ShiftInsert",
     [](HWND Memo) {
         const ShiftHeld Shift;
         SendMessageW(Memo, WM_KEYDOWN, VK_INSERT, 1);
     }},
    {"ContextMenu", [](HWND Memo) { SendMessageW(Memo, WM_PASTE, 0, 0); }},
};

class MemoPaste : public Commands, public ::testing::WithParamInterface<PasteWay> {
protected:
    void SetUp() override
    {
        // The base SetUp runs first so the form is in place. Emptying the undo buffer leaves the
        // paste as the only undo step, and 6..12 selects "milieu", since "avant|" is 6 units.
        Commands::SetUp();
        SetMemoText(L"avant|milieu|après");
        SendMessageW(Form.Memo1->Handle(), EM_EMPTYUNDOBUFFER, 0, 0);
        SendMessageW(Form.Memo1->Handle(), EM_SETSEL, 6, 12);
    }
    void Paste() { GetParam().Paste(Form.Memo1->Handle()); }
    std::pair<DWORD, DWORD> Selection() const
    {
        DWORD Start = 0, End = 0;
        SendMessageW(Form.Memo1->Handle(), EM_GETSEL, reinterpret_cast<WPARAM>(&Start), reinterpret_cast<LPARAM>(&End));
        return {Start, End};
    }
};

TEST_P(MemoPaste, PutsTheClipboardsTextInPlaceOfTheSelectionAsOneUndoStep)
{
    Board->PutBlock(std::wstring(L"a\rb\nc\r\n\0", 9));
    Paste();
    EXPECT_EQ(BoxText(), std::nullopt);
    EXPECT_EQ(MemoText(), L"avant|a\rb\nc\r\n|après");
    // 13 is 6 plus the 7 units of "a\rb\nc\r\n", leaving an empty selection at the caret.
    EXPECT_EQ(Selection(), std::make_pair(DWORD{13}, DWORD{13})) << "the caret after the text pasted";
    EXPECT_THAT(Board->Calls,
                ElementsAre("OpenClipboard", "IsClipboardFormatAvailable", "GetClipboardData", "CloseClipboard"))
        << "read through the clipboard object";
    // A single WM_UNDO restores the whole original text, which shows the paste was one undo step.
    SendMessageW(Form.Memo1->Handle(), WM_UNDO, 0, 0);
    EXPECT_EQ(MemoText(), L"avant|milieu|après");
}

TEST_P(MemoPaste, ShowsWhyTheClipboardCannotBeReadAndKeepsTheText)
{
    Board->PutBlock(std::wstring(L"autre\0", 6));
    Board->HeldOpenElsewhere = true;
    Paste();
    EXPECT_EQ(BoxText(), Busy);
    EXPECT_EQ(MemoText(), L"avant|milieu|après");
    // A failed paste keeps the selection at 6..12 as well as the text.
    EXPECT_EQ(Selection(), std::make_pair(DWORD{6}, DWORD{12}));
}

INSTANTIATE_TEST_SUITE_P(Ways, MemoPaste, ::testing::ValuesIn(PasteWays),
                         [](const auto& Info) { return std::string(Info.param.Name); });

struct MemoPasteCase {
    const char* Name;
    std::optional<std::wstring> Block; // nothing: the clipboard holds no text
    // 0 announces nothing beyond whatever block is put.
    UINT Announced;                    // a text announced and never given
    std::optional<std::wstring> Box;
    std::wstring MemoAfter;
};

class MemoPasteOf : public Commands, public ::testing::WithParamInterface<MemoPasteCase> {};

TEST_P(MemoPasteOf, LeavesTheTextAsTheEditingAreasOwnPasteWould)
{
    const MemoPasteCase& C = GetParam();
    SetMemoText(L"avant|milieu|après");
    SendMessageW(Form.Memo1->Handle(), EM_SETSEL, 6, 12);
    if (C.Block)
        Board->PutBlock(*C.Block);
    Board->Announced = C.Announced;
    // Only WM_PASTE is used here; the way of pasting is covered by MemoPaste.
    SendMessageW(Form.Memo1->Handle(), WM_PASTE, 0, 0);
    EXPECT_EQ(BoxText(), C.Box);
    EXPECT_EQ(MemoText(), C.MemoAfter);
}

// StopsAtTheFirstNul: "x\0y\0" is 4 units and only x is pasted. BeyondTheBasicPlane: 3 units,
// because 𝄞 is a surrogate pair.
INSTANTIATE_TEST_SUITE_P(
    Cases, MemoPasteOf,
    ::testing::Values(
        // Unlike "Coller", which empties the memo.
        MemoPasteCase{"NoTextPastesNothing", std::nullopt, 0, std::nullopt, L"avant|milieu|après"},
        MemoPasteCase{"PictureOnlyPastesNothing", std::nullopt, CF_BITMAP, std::nullopt, L"avant|milieu|après"},
        MemoPasteCase{"EmptyTextRemovesTheSelection", std::wstring(L"\0", 1), 0, std::nullopt, L"avant||après"},
        MemoPasteCase{"StopsAtTheFirstNul", std::wstring(L"x\0y\0", 4), 0, std::nullopt, L"avant|x|après"},
        MemoPasteCase{"BeyondTheBasicPlane", std::wstring(L"𝄞\0", 3), 0, std::nullopt, L"avant|𝄞|après"},
        MemoPasteCase{"TextAnnouncedAndNotGiven", std::nullopt, CF_UNICODETEXT, NotGiven, L"avant|milieu|après"}),
    [](const auto& Info) { return std::string(Info.param.Name); });

class ClickFocus : public Commands, public ::testing::WithParamInterface<int> {
protected:
    // Param 0, 1 or 2 picks Button1, Button2 or Button3, building a fresh array on each call.
    const TButton* Button() const { return std::array{Form.Button1, Form.Button2, Form.Button3}[GetParam()]; }
};

TEST_P(ClickFocus, MouseClickLeavesTheFocusInTheEditingArea)
{
    // Shown first so that SetFocus can give the memo focus; a BM_CLICK must then leave focus in
    // the memo.
    Form.Show();
    SetFocus(Form.Memo1->Handle());
    Click(Button());
    EXPECT_EQ(GetFocus(), Form.Memo1->Handle());
}

TEST_P(ClickFocus, KeyboardPressKeepsTheFocusOnTheButton)
{
    Form.Show();
    SetFocus(Button()->Handle());
    // A space press and release on the focused button must leave focus on the button.
    SendMessageW(Button()->Handle(), WM_KEYDOWN, VK_SPACE, 0);
    SendMessageW(Button()->Handle(), WM_KEYUP, VK_SPACE, 0);
    EXPECT_EQ(GetFocus(), Button()->Handle());
}

// Test names run from Button1 to Button3, from param+1.
INSTANTIATE_TEST_SUITE_P(Buttons, ClickFocus, ::testing::Values(0, 1, 2),
                         [](const auto& Info) { return "Button" + std::to_string(Info.param + 1); });

struct CopyCase {
    const char* Name;
    std::wstring Memo;
};

class Copy : public Commands, public ::testing::WithParamInterface<CopyCase> {};

TEST_P(Copy, WholeMemoTextWithOneNulReplacesTheClipboard)
{
    const std::wstring& Memo = GetParam().Memo;
    SetMemoText(Memo);
    Board->PutBlock(std::wstring(L"avant\0", 6));
    Click(Form.Button3);
    EXPECT_EQ(BoxText(), std::nullopt);
    // The clipboard must hold the memo plus exactly one NUL, replacing "avant".
    EXPECT_EQ(Board->Block(), Memo + L'\0');
    // GlobalAlloc comes before EmptyClipboard, so a failed allocation leaves the old contents in
    // place, as the NoMemory case checks.
    EXPECT_THAT(Board->Calls,
                ElementsAre("OpenClipboard", "GlobalAlloc", "EmptyClipboard", "SetClipboardData", "CloseClipboard"));
    EXPECT_EQ(MemoText(), Memo);
}

INSTANTIATE_TEST_SUITE_P(Cases, Copy,
                         ::testing::Values(CopyCase{"Lines", L"un\r\ndeux\r\n"},
                                           // An empty memo leaves a text item of a single NUL.
                                           CopyCase{"EmptyMemo", L""},
                                           CopyCase{"LineBreaksAsHeld", L"a\nb\rc\r\n\r\n  "},
                                           CopyCase{"BeyondTheBasicPlane", L"𝄞 clé"}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

struct CopyFailure {
    const char* Name;
    bool HeldOpenElsewhere;
    bool NoMemory;
    bool RefusesData;
    std::wstring Message;
    // nullopt means the clipboard holds no block afterwards; Calls is the exact expected call
    // list.
    std::optional<std::wstring> ClipboardAfter;
    std::vector<std::string> Calls;
};

class CopyFails : public Commands, public ::testing::WithParamInterface<CopyFailure> {};

TEST_P(CopyFails, ShowsWhyClosesTheClipboardAndKeepsTheMemo)
{
    const CopyFailure& F = GetParam();
    SetMemoText(L"précieux\r\n");
    Board->PutBlock(std::wstring(L"avant\0", 6));
    Board->HeldOpenElsewhere = F.HeldOpenElsewhere;
    Board->NoMemory = F.NoMemory;
    Board->RefusesData = F.RefusesData;
    Click(Form.Button3);
    EXPECT_EQ(BoxText(), F.Message);
    EXPECT_EQ(Board->Block(), F.ClipboardAfter);
    EXPECT_EQ(Board->Calls, F.Calls);
    // Every failure case must leave the clipboard closed.
    EXPECT_FALSE(Board->Open);
    EXPECT_EQ(MemoText(), L"précieux\r\n");
}

// HeldOpen records only OpenClipboard and keeps "avant". RefusesData fails after EmptyClipboard,
// so nothing is left. NoMemory fails at GlobalAlloc, before EmptyClipboard, so "avant" survives.
INSTANTIATE_TEST_SUITE_P(
    Cases, CopyFails,
    ::testing::Values(
        CopyFailure{"HeldOpenElsewhere", true, false, false, Busy, std::wstring(L"avant\0", 6), {"OpenClipboard"}},
        // Emptied before the system refused the text: nothing is left.
        CopyFailure{"TextRefused",
                    false,
                    false,
                    true,
                    Refused,
                    std::nullopt,
                    {"OpenClipboard", "GlobalAlloc", "EmptyClipboard", "SetClipboardData", "CloseClipboard"}},
        // No block for the text: the clipboard keeps what it held.
        CopyFailure{"NoMemoryForTheText",
                    false,
                    true,
                    false,
                    Refused,
                    std::wstring(L"avant\0", 6),
                    {"OpenClipboard", "GlobalAlloc", "CloseClipboard"}}),
    [](const auto& Info) { return std::string(Info.param.Name); });

struct SortCase {
    const char* Name;
    std::wstring Before;
    std::wstring After;
};

class Sort : public Commands, public ::testing::WithParamInterface<SortCase> {};

TEST_P(Sort, LinesOrderedEachFollowedByCrLf)
{
    const SortCase& C = GetParam();
    SetMemoText(C.Before);
    Click(Form.Button2);
    EXPECT_EQ(BoxText(), std::nullopt);
    EXPECT_EQ(MemoText(), C.After);
    // An empty call list shows sorting makes no clipboard call at all.
    EXPECT_TRUE(Board->Calls.empty()) << "sorting does not touch the clipboard";
}

// EveryKindOfLineBreak: lone CR, lone LF and CRLF each end a line, giving a, b and c; the trailing
// CRLF adds no empty line. EmptyLinesFirst: the two empty lines sort before a and b. CaseIgnored:
// Abricot comes before banane.
INSTANTIATE_TEST_SUITE_P(Cases, Sort,
                         ::testing::Values(SortCase{"EmptyStaysEmpty", L"", L""},
                                           SortCase{"CaseIgnored", L"banane\r\nAbricot\r\ncerise",
                                                    L"Abricot\r\nbanane\r\ncerise\r\n"},
                                           SortCase{"EveryKindOfLineBreak", L"c\rb\na\r\n", L"a\r\nb\r\nc\r\n"},
                                           SortCase{"EmptyLinesFirst", L"b\r\n\r\na\r\n\r\n", L"\r\n\r\na\r\nb\r\n"},
                                           SortCase{"OneLineGetsItsBreak", L"seul", L"seul\r\n"}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(Commands, SortGivesTheCoresOrder)
{
    const std::wstring Text = L"zèbre\r\néte\r\nÉté\r\nete\r\ncoop\r\nco-op\r\nco_op\r\ncote\r\ncôte\r\ncoté\r\ncôté";
    SetMemoText(Text);
    Click(Form.Button2);
    // The expected text comes from lindavo::SortedText with the user collation, so the button must
    // follow that function's order rather than a fixed string.
    EXPECT_EQ(MemoText(), AsWide(lindavo::SortedText(AsUtf16(Text), lindavo::LineCollation::User())));
}

TEST_F(Commands, SortIsOneUndoStep)
{
    SetMemoText(L"b\r\na\nc");
    Click(Form.Button2);
    ASSERT_EQ(MemoText(), L"a\r\nb\r\nc\r\n");
    // One EM_UNDO must restore the unsorted text with its mixed line breaks.
    SendMessageW(Form.Memo1->Handle(), EM_UNDO, 0, 0);
    EXPECT_EQ(MemoText(), L"b\r\na\nc");
}

TEST_F(Commands, SortThenCopyPutsTextEndingInCrLf)
{
    SetMemoText(L"deux\nun");
    Click(Form.Button2);
    Click(Form.Button3);
    // 11 units: "deux" 4, CRLF 2, "un" 2, CRLF 2, then the NUL; the copy keeps the sorted text's
    // final CRLF.
    EXPECT_EQ(Board->Block(), std::wstring(L"deux\r\nun\r\n\0", 11));
}

TEST_F(Commands, SortReadsWhatTheUserTypedSinceTheLastSort)
{
    SetMemoText(L"b\r\na");
    Click(Form.Button2);
    SendMessageW(Form.Memo1->Handle(), EM_SETSEL, 0, 0);
    // Gives "c\r\na\r\nb\r\n"; the second sort must read this current text and not the result of
    // the first sort.
    SendMessageW(Form.Memo1->Handle(), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(L"c\r\n"));
    Click(Form.Button2);
    EXPECT_EQ(MemoText(), L"a\r\nb\r\nc\r\n");
}

TEST_F(Commands, WindowGoesOnAfterAFailure)
{
    SetMemoText(L"x");
    Board->HeldOpenElsewhere = true;
    Click(Form.Button1);
    // After the failed paste the fake is freed and given new text; the next paste must then
    // succeed.
    Board->HeldOpenElsewhere = false;
    Board->PutBlock(std::wstring(L"y\0", 2));
    Click(Form.Button1);
    EXPECT_EQ(MemoText(), L"y");
}

} // namespace
