#include "LindavoSortRun.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

// What the Windows build adds: binary streams, the help for /?, streams the
// process may be started without, text a console shows, and a replaced file
// the system will not let go of.
namespace {

// Standard streams in binary mode: a lone LF or Ctrl+Z is data, not text-mode
// conversion or an end of file.
TEST_F(LindavoSortTest, KeepsBytesAsTheyAre)
{
    const Outcome Result = Run("b\x1A\nz\na\n");
    EXPECT_EQ(Result.Status, 0) << Result.Err;
    EXPECT_EQ(Result.Out, "a\r\nb\x1A\r\nz\r\n");
}

TEST_F(LindavoSortTest, AnswersSlashQuestionMark)
{
    const Outcome Result = Run("", "/?");
    EXPECT_EQ(Result.Status, 0);
    EXPECT_EQ(Result.Out, Run("", "--help").Out);
}

TEST_F(LindavoSortTest, SaysWhatHappenedToItsStreams)
{
    const Outcome NoOutput = Start("b\na\n", L"", Dir, {.Output = INVALID_HANDLE_VALUE});
    EXPECT_EQ(NoOutput.Status, 2);
    EXPECT_EQ(NoOutput.Err, "lindavo-sort : sortie standard : fermée\n");

    const Outcome NoInput = Start("", L"", Dir, {.Input = INVALID_HANDLE_VALUE});
    EXPECT_EQ(NoInput.Status, 2);
    EXPECT_EQ(NoInput.Err, "lindavo-sort : entrée standard : fermée\n");

    SECURITY_ATTRIBUTES Inherit{sizeof Inherit, nullptr, TRUE};
    HANDLE Reader = nullptr;
    HANDLE Writer = nullptr;
    ASSERT_TRUE(CreatePipe(&Reader, &Writer, &Inherit, 0));
    CloseHandle(Reader);
    const Outcome NoReader = Start("b\na\n", L"", Dir, {.Output = Writer});
    CloseHandle(Writer);
    // A reader that quits ends the program quietly, as it ends any filter.
    EXPECT_EQ(NoReader.Status, 2);
    EXPECT_EQ(NoReader.Err, "");
}

// The program shares the test's console, whose screen is read back: the help
// and the messages show as written, whatever the console's code page.
TEST_F(LindavoSortTest, WritesTextAConsoleShows)
{
    FreeConsole();
    ASSERT_TRUE(AllocConsole());
    SECURITY_ATTRIBUTES Inherit{sizeof Inherit, nullptr, TRUE};
    const HANDLE Screen = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                      &Inherit, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(Screen, INVALID_HANDLE_VALUE);
    EXPECT_EQ(Start("", L" --help", Dir, {.Output = Screen}).Status, 0);
    EXPECT_EQ(Start("", L" --vérsion", Dir, {.Error = Screen}).Status, 2);
    CONSOLE_SCREEN_BUFFER_INFO Info{};
    ASSERT_TRUE(GetConsoleScreenBufferInfo(Screen, &Info));
    std::wstring Shown(static_cast<std::size_t>(Info.dwSize.X) * Info.dwSize.Y, L' ');
    DWORD Read = 0;
    ASSERT_TRUE(ReadConsoleOutputCharacterW(Screen, Shown.data(), static_cast<DWORD>(Shown.size()), {0, 0}, &Read));
    CloseHandle(Screen);
    FreeConsole();
    EXPECT_NE(Shown.find(L"ordre alphabétique"), std::wstring::npos);
    EXPECT_NE(Shown.find(L"option inconnue « --vérsion »"), std::wstring::npos);
}

// Lines typed at the console come as the user typed them, whatever its code
// page, up to a Ctrl+Z at the start of a line.
TEST_F(LindavoSortTest, ReadsWhatIsTypedAtTheConsole)
{
    FreeConsole();
    ASSERT_TRUE(AllocConsole());
    SECURITY_ATTRIBUTES Inherit{sizeof Inherit, nullptr, TRUE};
    const HANDLE Keyboard = CreateFileW(L"CONIN$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                        &Inherit, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(Keyboard, INVALID_HANDLE_VALUE);
    std::vector<INPUT_RECORD> Keys;
    for (const wchar_t C : std::wstring(L"zèbre\r\u5217\u8868\rété\r\x1A\rignoré\r")) {
        INPUT_RECORD Key{};
        Key.EventType = KEY_EVENT;
        Key.Event.KeyEvent.bKeyDown = TRUE;
        Key.Event.KeyEvent.wRepeatCount = 1;
        Key.Event.KeyEvent.wVirtualKeyCode = C == L'\r' ? VK_RETURN : 0;
        Key.Event.KeyEvent.uChar.UnicodeChar = C;
        Keys.push_back(Key);
        Key.Event.KeyEvent.bKeyDown = FALSE;
        Keys.push_back(Key);
    }
    DWORD Written = 0;
    ASSERT_TRUE(WriteConsoleInputW(Keyboard, Keys.data(), static_cast<DWORD>(Keys.size()), &Written));
    const Outcome Result = Start("", L"", Dir, {.Input = Keyboard});
    CloseHandle(Keyboard);
    FreeConsole();
    EXPECT_EQ(Result.Status, 0) << Result.Err;
    EXPECT_EQ(Result.Out, "été\r\nzèbre\r\n\xE5\x88\x97\xE8\xA1\xA8\r\n");
}

// The file to write is held open by another program, which does not let it
// be written: the old file stays, and nothing else is left.
TEST_F(LindavoSortTest, FailedReplaceKeepsTheOldFile)
{
    std::filesystem::create_directories(Work());
    std::ofstream(Work() / "ancien.txt", std::ios::binary) << "ancien contenu\n";
    std::ofstream(Work() / L"entrée.txt", std::ios::binary) << "b\na\n";
    const HANDLE Held =
        CreateFileW((Work() / "ancien.txt").c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(Held, INVALID_HANDLE_VALUE);
    const Outcome Result = RunWith({"-o", "ancien.txt", "entrée.txt"});
    CloseHandle(Held);
    EXPECT_EQ(Result.Status, 2);
    EXPECT_TRUE(Result.Err.starts_with("lindavo-sort : ancien.txt : ")) << Result.Err;
    EXPECT_EQ(Slurp(Work() / "ancien.txt"), "ancien contenu\n");
    std::set<std::wstring> Left;
    for (const auto& Entry : std::filesystem::directory_iterator(Work()))
        Left.insert(Entry.path().filename().wstring());
    EXPECT_EQ(Left, (std::set<std::wstring>{L"ancien.txt", L"entrée.txt"}));
}

} // namespace
