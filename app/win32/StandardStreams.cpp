#include "StandardStreams.h"

#include "SortFilterTexts.h"

#include <windows.h>

#include <fcntl.h>
#include <io.h>
#include <stdio.h>

#include <climits>
#include <string>

namespace lindavo {

void PrepareProcess()
{
    // Text mode would turn LF into CR LF and stop reading at Ctrl+Z.
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
}

const std::string_view UserOrderHelp = SortFilterTexts::UserOrderWindows;

void WriteError(std::string_view Text)
{
    const HANDLE Error = GetStdHandle(STD_ERROR_HANDLE);
    if (Error == nullptr || Error == INVALID_HANDLE_VALUE || Text.size() > INT_MAX)
        return;
    const int Size = static_cast<int>(Text.size());
    // A console shows UTF-16; its code page would garble UTF-8 bytes.
    DWORD Mode = 0;
    if (GetConsoleMode(Error, &Mode)) {
        std::wstring Wide(static_cast<std::size_t>(MultiByteToWideChar(CP_UTF8, 0, Text.data(), Size, nullptr, 0)),
                          L'\0');
        MultiByteToWideChar(CP_UTF8, 0, Text.data(), Size, Wide.data(), static_cast<int>(Wide.size()));
        DWORD Written = 0;
        WriteConsoleW(Error, Wide.data(), static_cast<DWORD>(Wide.size()), &Written, nullptr);
        return;
    }
    // Pipes and files get the UTF-8 bytes themselves.
    while (!Text.empty()) {
        DWORD Written = 0;
        if (!WriteFile(Error, Text.data(), static_cast<DWORD>(Text.size()), &Written, nullptr) || Written == 0)
            return;
        Text.remove_prefix(Written);
    }
}

} // namespace lindavo
