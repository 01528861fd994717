// Drives a running Lindavo window from the command line, for tests that
// also use other programs (the X11 clipboard):
//   lindavo-window wait           wait until the window shows
//   lindavo-window click CAPTION  click a button and wait for its command
//   lindavo-window text           write the memo's text, UTF-8, to stdout
//   lindavo-window close          close the window
#include "WideText.h"
#include "WindowDriver.h"

#include <fcntl.h>
#include <io.h>

#include <chrono>
#include <cstdio>
#include <exception>
#include <string>

int wmain(int argc, wchar_t** argv)
{
    using namespace std::chrono_literals;
    try {
        const std::wstring Command = argc > 1 ? argv[1] : L"";
        const auto Window = WindowDriver::Find(20s);
        if (!Window) {
            std::fputs("lindavo-window: no window captioned Lindavo\n", stderr);
            return 2;
        }
        if (Command == L"wait")
            return 0;
        if (Command == L"click" && argc > 2) {
            Window->Click(argv[2]);
            return 0;
        }
        if (Command == L"text") {
            const std::string Text = ToUtf8(Window->MemoText());
            _setmode(_fileno(stdout), _O_BINARY);
            std::fwrite(Text.data(), 1, Text.size(), stdout);
            return 0;
        }
        if (Command == L"close") {
            Window->Close();
            return 0;
        }
        std::fputs("usage: lindavo-window wait | click CAPTION | text | close\n", stderr);
        return 2;
    } catch (const std::exception& E) {
        std::fprintf(stderr, "lindavo-window: %s\n", E.what());
        return 1;
    }
}
