// The real program driven from this second Windows process through the
// Windows clipboard: text comes in byte for byte with "Coller", goes out
// sorted with "Trier" and "Copier", and a clipboard held open here makes
// both commands say so and lose nothing.
#include "WindowDriver.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace {

using namespace std::chrono_literals;

const std::wstring Busy = L"Impossible d'ouvrir le Presse-papiers : Accès refusé.";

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
        ASSERT_TRUE(CreateProcessW(nullptr, CommandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                                   &Startup, &Process));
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

TEST_F(Program, CopyOfAnEmptyMemoLeavesAnEmptyText)
{
    PutClipboardText(L"avant");
    Window->Click(L"Copier");
    EXPECT_EQ(ClipboardText(), L"");
}

} // namespace
