// Times the three commands in lindavo.exe's window on a word list shuffled
// with a fixed seed and joined with CR LF:
//   lindavo-window-timings WORDLIST [LINES]
// (LINES: only the first that many words of the shuffled list).
// Reference, measured in the same run: WM_SETTEXT of the same text sent to
// the window's edit control from here, the control's own cost of taking it.
#include "WideText.h"
#include "WindowDriver.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;

std::wstring ShuffledList(const wchar_t* Path, std::size_t Lines)
{
    std::ifstream File(Path, std::ios::binary);
    std::stringstream Bytes;
    Bytes << File.rdbuf();
    std::vector<std::string> Words;
    std::string Line;
    while (std::getline(Bytes, Line))
        Words.push_back(Line);
    std::mt19937 Random(20240601);
    std::shuffle(Words.begin(), Words.end(), Random);
    Words.resize(std::min(Words.size(), Lines));
    std::string Joined;
    for (const std::string& Word : Words)
        Joined += Word + "\r\n";
    return FromUtf8(Joined);
}

// The steady clock makes the measured time immune to changes of the system clock.
template <class Action>
double Seconds(Action&& Run)
{
    const auto Start = std::chrono::steady_clock::now();
    Run();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();
}

// This executable's folder with its trailing separator, or an empty string when the path holds
// none, so lindavo.exe is looked for next to the benchmark.
std::wstring OwnFolder()
{
    wchar_t Own[MAX_PATH];
    const DWORD Length = GetModuleFileNameW(nullptr, Own, MAX_PATH);
    const std::wstring Path(Own, Length);
    return Path.substr(0, Path.find_last_of(L"\\/") + 1);
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc != 2 && argc != 3) {
        std::fputs("usage: lindavo-window-timings WORDLIST [LINES]\n", stderr);
        return 2;
    }
    // Without LINES, SIZE_MAX keeps the whole list; a LINES that is not a number reads as 0 and
    // gives an empty text.
    const std::size_t Lines = argc == 3 ? std::wcstoul(argv[2], nullptr, 10) : SIZE_MAX;
    const std::wstring Text = ShuffledList(argv[1], Lines);
    // The quotes keep a folder with spaces as one path. CreateProcessW may write into its command
    // line, hence the non-const string passed by data().
    std::wstring CommandLine = L"\"" + OwnFolder() + L"lindavo.exe\"";
    STARTUPINFOW Startup{};
    Startup.cb = sizeof Startup;
    PROCESS_INFORMATION Process{};
    if (!CreateProcessW(nullptr, CommandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &Startup,
                        &Process)) {
        std::fputs("cannot start lindavo.exe\n", stderr);
        return 1;
    }
    // Waits up to 30 seconds for the window of the process just started.
    const auto Window = WindowDriver::Find(30s, Process.dwProcessId);
    if (!Window) {
        std::fputs("no window\n", stderr);
        return 1;
    }
    const HWND Memo = Window->Memo();
    // The edit control's own cost of taking the text, the yardstick for the three commands. It is
    // emptied afterwards so that Coller starts from an empty memo.
    const double Reference =
        Seconds([&] { SendMessageW(Memo, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(Text.c_str())); });
    SendMessageW(Memo, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L""));

    // The text goes on the clipboard before timing, so Paste covers only the click.
    PutClipboardText(Text);
    const double Paste = Seconds([&] { Window->Click(L"Coller"); });
    const bool Pasted = Window->MemoText() == Text;
    const double Sort = Seconds([&] { Window->Click(L"Trier"); });
    const double Copy = Seconds([&] { Window->Click(L"Copier"); });
    const auto Copied = ClipboardText();
    // Copier must hand over exactly what the memo shows, and a sort keeps the text's length, so
    // both checks must hold.
    const bool Same = Copied && *Copied == Window->MemoText() && Copied->size() == Text.size();

    // Lines are counted by their LF, one per word.
    std::printf("lines: %zu, code units: %zu\n", static_cast<std::size_t>(std::count(Text.begin(), Text.end(), L'\n')),
                Text.size());
    std::printf("reference WM_SETTEXT into the memo: %.3f s\n", Reference);
    std::printf("Coller: %.3f s%s\n", Paste, Pasted ? "" : " (memo differs from the clipboard!)");
    std::printf("Trier:  %.3f s\n", Sort);
    std::printf("Copier: %.3f s%s\n", Copy, Same ? "" : " (clipboard differs from the memo!)");

    Window->Close();
    WaitForSingleObject(Process.hProcess, 30000);
    CloseHandle(Process.hProcess);
    CloseHandle(Process.hThread);
    // The exit code is 1 when either the paste or the copy check failed.
    return Pasted && Same ? 0 : 1;
}
