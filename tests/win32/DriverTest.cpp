// The real program driven from this second Windows process through the
// Windows clipboard: text comes in byte for byte with "Coller", goes out
// sorted with "Trier" and "Copier", and a clipboard held open here makes
// both commands say so and lose nothing, as does an owner that announces a
// text and then gives none or hangs.
#include "FormTesting.h"
#include "WindowDriver.h"

#include <gtest/gtest.h>

#include <chrono>
#include <iostream>
#include <string>
#include <thread>

namespace {

using namespace std::chrono_literals;

const std::wstring Busy = L"Impossible d'ouvrir le Presse-papiers : Accès refusé.";
const std::wstring NotGiven =
    L"Impossible d'ouvrir le Presse-papiers : le propriétaire du Presse-papiers n'a pas livré son texte.";
const std::wstring Silent = L"Impossible d'ouvrir le Presse-papiers : le propriétaire du Presse-papiers ne répond pas.";

// Seen in the test's output: how long the user waited for the box.
void Report(const char* What, std::chrono::milliseconds Time)
{
    std::cout << What << ": " << Time.count() << " ms" << std::endl;
}

std::wstring ProgramPath()
{
    wchar_t Own[MAX_PATH];
    const DWORD Length = GetModuleFileNameW(nullptr, Own, MAX_PATH);
    std::wstring Path(Own, Length);
    return Path.substr(0, Path.find_last_of(L"\\/") + 1) + L"lindavo.exe";
}

// lindavo.exe started for one test and closed after it.
class Program : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::wstring CommandLine = L"\"" + ProgramPath() + L"\"";
        STARTUPINFOW Startup{};
        Startup.cb = sizeof Startup;
        ASSERT_TRUE(CreateProcessW(nullptr, CommandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &Startup,
                                   &Process));
        CloseHandle(Process.hThread);
        Window = WindowDriver::Find(20s, Process.dwProcessId);
        ASSERT_TRUE(Window) << "no window captioned Lindavo";
    }

    void TearDown() override
    {
        if (!Process.hProcess)
            return;
        if (Window)
            Window->Close();
        EXPECT_EQ(WaitForSingleObject(Process.hProcess, 10000), WAIT_OBJECT_0) << "still running after close";
        DWORD Code = 1;
        GetExitCodeProcess(Process.hProcess, &Code);
        EXPECT_EQ(Code, 0U) << "closing with text in the memo ends at once, exit code 0";
        if (Code == STILL_ACTIVE)
            TerminateProcess(Process.hProcess, 1);
        CloseHandle(Process.hProcess);
    }

    PROCESS_INFORMATION Process{};
    std::optional<WindowDriver> Window;
};

TEST_F(Program, PasteSortCopyKeepEveryCodeUnit)
{
    PutClipboardText(L"zèbre\nAbeille\r\nchat\rÉcole\r\n\r\n𝄞 clé");
    Window->Click(L"Coller");
    EXPECT_EQ(Window->MemoText(), L"zèbre\nAbeille\r\nchat\rÉcole\r\n\r\n𝄞 clé");
    Window->Click(L"Trier");
    const std::wstring Sorted = Window->MemoText();
    // Where a symbol beyond the basic plane goes is the platform's choice;
    // the letters' order is not.
    std::wstring Letters = Sorted;
    const std::size_t Symbol = Letters.find(L"𝄞 clé\r\n");
    ASSERT_NE(Symbol, std::wstring::npos) << "a line lost";
    Letters.erase(Symbol, std::wstring_view(L"𝄞 clé\r\n").size());
    EXPECT_EQ(Letters, L"\r\nAbeille\r\nchat\r\nÉcole\r\nzèbre\r\n");
    Window->Click(L"Copier");
    EXPECT_EQ(ClipboardText(), Sorted);
}

TEST_F(Program, PasteWithNothingOnTheClipboardEmptiesTheMemo)
{
    PutClipboardText(L"quelque chose");
    Window->Click(L"Coller");
    {
        ClipboardHeldOpen Held;
        EmptyClipboard();
    }
    Window->Click(L"Coller");
    EXPECT_EQ(Window->MemoText(), L"");
}

TEST_F(Program, ClipboardHeldOpenElsewhereStopsPasteAndCopyAndLosesNothing)
{
    PutClipboardText(L"b\r\na\r\n");
    Window->Click(L"Coller");
    Window->Click(L"Trier");
    PutClipboardText(L"sur le presse-papiers");
    {
        ClipboardHeldOpen Held;
        const auto Paste = Window->ClickExpectingErrorBox(L"Coller", 10s);
        ASSERT_TRUE(Paste) << "no error box";
        EXPECT_EQ(Paste->Text, Busy);
        EXPECT_EQ(Paste->Title, L"lindavo");
        EXPECT_EQ(Window->MemoText(), L"a\r\nb\r\n");
        const auto Copy = Window->ClickExpectingErrorBox(L"Copier", 10s);
        ASSERT_TRUE(Copy) << "no error box";
        EXPECT_EQ(Copy->Text, Busy);
    }
    EXPECT_EQ(ClipboardText(), L"sur le presse-papiers");
    EXPECT_EQ(Window->MemoText(), L"a\r\nb\r\n");
    // The window goes on as before.
    Window->Click(L"Copier");
    EXPECT_EQ(ClipboardText(), L"a\r\nb\r\n");
}

TEST_F(Program, OwnerThatRendersNothingStopsPasteAndKeepsTheMemo)
{
    PutClipboardText(L"b\r\na\r\n");
    Window->Click(L"Coller");
    const DelayedTextOwner Owner(0ms, std::nullopt);
    const auto Paste = Window->ClickExpectingErrorBox(L"Coller", 10s);
    ASSERT_TRUE(Paste) << "no error box";
    Report("click to box, owner rendering nothing", Paste->Shown);
    EXPECT_EQ(Paste->Text, NotGiven);
    EXPECT_EQ(Window->MemoText(), L"b\r\na\r\n");
}

TEST_F(Program, OwnerRenderingWithinTheLimitGivesItsText)
{
    const DelayedTextOwner Owner(500ms, L"tardif\r\nà temps\n");
    const auto Start = std::chrono::steady_clock::now();
    Window->Click(L"Coller");
    Report("click to text, owner rendering after 0.5 s",
           std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - Start));
    EXPECT_EQ(Window->MemoText(), L"tardif\r\nà temps\n");
}

TEST_F(Program, HangingOwnerStopsPasteWhileTheWindowAnswersAndCloses)
{
    PutClipboardText(L"b\r\na\r\n");
    Window->Click(L"Coller");
    DelayedTextOwner Owner(20s, L"trop tard");
    const auto Paste = Window->ClickExpectingErrorBox(L"Coller", 10s);
    ASSERT_TRUE(Paste) << "no error box: the window waits for the owner";
    Report("click to box, owner hanging", Paste->Shown);
    EXPECT_EQ(Paste->Text, Silent);
    EXPECT_EQ(Window->MemoText(), L"b\r\na\r\n");

    // The window answers; while the owner hangs the clipboard stays held.
    Window->Click(L"Trier");
    EXPECT_EQ(Window->MemoText(), L"a\r\nb\r\n");
    const auto Again = Window->ClickExpectingErrorBox(L"Coller", 10s);
    ASSERT_TRUE(Again) << "no error box";
    Report("click to box, owner still hanging", Again->Shown);
    EXPECT_EQ(Again->Text, Silent);
    const auto Copy = Window->ClickExpectingErrorBox(L"Copier", 10s);
    ASSERT_TRUE(Copy) << "no error box";
    EXPECT_EQ(Copy->Text, Silent);
    EXPECT_EQ(Window->MemoText(), L"a\r\nb\r\n");

    // Closed while its reader still waits for the owner, it ends.
    ASSERT_TRUE(Owner.Rendering());
    const auto Closing = std::chrono::steady_clock::now();
    Window->Close();
    EXPECT_EQ(WaitForSingleObject(Process.hProcess, 10000), WAIT_OBJECT_0) << "still running after close";
    Report("close to exit, reader waiting",
           std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - Closing));
    EXPECT_TRUE(Owner.Rendering());
}

TEST_F(Program, AfterAHangingOwnerAnswersTheWindowPastesAgain)
{
    PutClipboardText(L"gardé");
    Window->Click(L"Coller");
    DelayedTextOwner Owner(20s, L"trop tard");
    const auto Paste = Window->ClickExpectingErrorBox(L"Coller", 10s);
    ASSERT_TRUE(Paste) << "no error box";
    EXPECT_EQ(Paste->Text, Silent);
    Owner.EndRendering();
    // Opened here only once the reader has closed the clipboard.
    PutClipboardText(L"nouveau");
    EXPECT_EQ(Window->MemoText(), L"gardé") << "the late text is dropped";
    Window->Click(L"Coller");
    EXPECT_EQ(Window->MemoText(), L"nouveau");
}

// What Ctrl+V types into the focused editing area; the control pastes on it.
constexpr wchar_t CtrlV = 0x16;
constexpr wchar_t CtrlZ = 0x1A;

TEST_F(Program, EditingAreaPasteWithAHangingOwnerShowsTheBoxAndTheWindowAnswers)
{
    PutClipboardText(L"gardé");
    Window->Click(L"Coller");
    Window->ClickWithMouse(Window->Memo());
    DelayedTextOwner Owner(20s, L"trop tard");
    const auto Paste = Window->SendExpectingErrorBox(Window->Memo(), WM_CHAR, CtrlV, 10s);
    ASSERT_TRUE(Paste) << "no error box: the window waits for the owner";
    Report("Ctrl+V to box, owner hanging", Paste->Shown);
    EXPECT_EQ(Paste->Text, Silent);
    EXPECT_EQ(Paste->Title, L"lindavo");

    // The owner still hangs; the window takes input (a selection posted to
    // the memo is made) and keeps its text.
    ASSERT_TRUE(Owner.Rendering());
    PostMessageW(Window->Memo(), EM_SETSEL, 1, 3);
    DWORD Start = 0, End = 0;
    for (int Attempt = 0; Attempt < 100 && End != 3; ++Attempt) {
        std::this_thread::sleep_for(10ms);
        DWORD_PTR Selection = 0;
        ASSERT_TRUE(SendMessageTimeoutW(Window->Memo(), EM_GETSEL, 0, 0, SMTO_NORMAL, 1000, &Selection))
            << "the window does not answer";
        Start = LOWORD(Selection);
        End = HIWORD(Selection);
    }
    EXPECT_EQ(Start, 1U);
    EXPECT_EQ(End, 3U) << "the window took no input within 1 s";
    EXPECT_EQ(Window->MemoText(), L"gardé");
    EXPECT_EQ(Window->Focus(), Window->Memo()) << "the keys go back to the editing area once the box is closed";

    // Once it answers, its late text is dropped, and pasting works again.
    Owner.EndRendering();
    EXPECT_EQ(Window->MemoText(), L"gardé");
    PutClipboardText(L"ARD");
    Window->TypeControlCharacter(CtrlV);
    EXPECT_EQ(Window->MemoText(), L"gARDdé");
}

// The editing area's paste, read through Lindavo's own reader, leaves the
// text as the system's edit control pasting by itself does.
TEST_F(Program, EditingAreaPasteGivesWhatTheSystemsOwnPasteGives)
{
    const HWND Plain = CreateWindowExW(0, L"EDIT", L"", ES_MULTILINE | ES_AUTOVSCROLL | ES_AUTOHSCROLL, 0, 0, 100, 100,
                                       nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    ASSERT_TRUE(Plain);
    SendMessageW(Plain, EM_SETLIMITTEXT, 0, 0);
    const std::wstring Texts[] = {L"a\rb\nc\r\nd\n\r", L"\r\n", L"", L"𝄞 clé\u00A0€\t"};
    for (const std::wstring& Text : Texts) {
        SCOPED_TRACE(testing::PrintToString(Text));
        PutClipboardText(Text);
        for (const HWND Edit : {Window->Memo(), Plain}) {
            SendMessageW(Edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"avant|milieu|après"));
            SendMessageW(Edit, EM_SETSEL, 6, 12);
            SendMessageW(Edit, WM_PASTE, 0, 0);
        }
        EXPECT_EQ(Window->MemoText(), WindowText(Plain));
        EXPECT_EQ(Window->MemoText(), L"avant|" + Text + L"|après");
    }
    DestroyWindow(Plain);
}

TEST_F(Program, KeysReachTheEditingAreaRightAfterAButtonClick)
{
    PutClipboardText(L"b\r\na\r\n");
    ASSERT_EQ(Window->Focus(), Window->Memo()) << "the keys go to the text from the start";
    Window->TypeControlCharacter(L'x');
    Window->Click(L"Coller");
    EXPECT_EQ(Window->Focus(), Window->Memo());
    Window->TypeControlCharacter(CtrlZ);
    EXPECT_EQ(Window->MemoText(), L"x") << "Ctrl+Z right after Coller";

    Window->Click(L"Coller");
    Window->Click(L"Trier");
    EXPECT_EQ(Window->Focus(), Window->Memo());
    Window->TypeControlCharacter(CtrlZ);
    EXPECT_EQ(Window->MemoText(), L"b\r\na\r\n") << "Ctrl+Z right after Trier";

    // And once the error box of a click is closed.
    {
        const ClipboardHeldOpen Held;
        ASSERT_TRUE(Window->ClickExpectingErrorBox(L"Coller", 10s)) << "no error box";
    }
    EXPECT_EQ(Window->Focus(), Window->Memo());
}

TEST_F(Program, ErrorBoxIsCentredOnTheWindowAndHoldsItBack)
{
    // Away from the screen's centre, where the system puts its boxes.
    SetWindowPos(Window->Window(), nullptr, 0, 0, 420, 320, SWP_NOZORDER | SWP_NOACTIVATE);
    const ClipboardHeldOpen Held;
    const auto Paste = Window->ClickExpectingErrorBox(L"Coller", 10s);
    ASSERT_TRUE(Paste) << "no error box";
    EXPECT_EQ(Paste->Owner, Window->Window());
    EXPECT_FALSE(Paste->WindowEnabled) << "modal for the window";
    const RECT& Box = Paste->Frame;
    const RECT& Frame = Paste->WindowFrame;
    EXPECT_NEAR((Box.left + Box.right) / 2, (Frame.left + Frame.right) / 2, 1);
    EXPECT_NEAR((Box.top + Box.bottom) / 2, (Frame.top + Frame.bottom) / 2, 1);
}

TEST_F(Program, CopyOfAnEmptyMemoLeavesAnEmptyText)
{
    PutClipboardText(L"avant");
    Window->Click(L"Copier");
    EXPECT_EQ(ClipboardText(), L"");
}

} // namespace
