// platform-order: the Windows comparison behind "Trier", as a tool that the
// Linux order can be checked against. Runs on Windows or under Wine; the user
// locale (LOCALE_USER_DEFAULT) is the one being asked about.
//
//   platform-order sort      lines in, the same lines sorted out
//   platform-order compare   lines in, taken two by two; one of -1, 0, 1 out per pair
//
// Text is UTF-8; lines end with CR LF in and out, read as lindavo-sort reads
// them (a last empty piece is not a line). The sort is the list's own
// QuickSort, so lines that compare equal come out in the same order as on
// the platform.
#include "QuickSort.h"

#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

std::wstring Widen(std::string_view Utf8)
{
    if (Utf8.empty())
        return {};
    const int Length =
        MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, Utf8.data(), static_cast<int>(Utf8.size()), nullptr, 0);
    if (Length <= 0)
        throw std::runtime_error("input is not UTF-8");
    std::wstring Wide(static_cast<std::size_t>(Length), L'\0');
    MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, Utf8.data(), static_cast<int>(Utf8.size()), Wide.data(), Length);
    return Wide;
}

std::string Narrow(std::wstring_view Wide)
{
    if (Wide.empty())
        return {};
    const int Length =
        WideCharToMultiByte(CP_UTF8, 0, Wide.data(), static_cast<int>(Wide.size()), nullptr, 0, nullptr, nullptr);
    std::string Utf8(static_cast<std::size_t>(Length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, Wide.data(), static_cast<int>(Wide.size()), Utf8.data(), Length, nullptr, nullptr);
    return Utf8;
}

int Compare(const std::wstring& S1, const std::wstring& S2)
{
    const int Answer = CompareStringW(LOCALE_USER_DEFAULT, NORM_IGNORECASE, S1.data(), static_cast<int>(S1.size()),
                                      S2.data(), static_cast<int>(S2.size()));
    if (Answer == 0)
        throw std::runtime_error("CompareStringW failed");
    return Answer - 2;
}

std::string ReadAll()
{
    std::string Bytes;
    char Buffer[1 << 16];
    for (std::size_t N; (N = std::fread(Buffer, 1, sizeof Buffer, stdin)) > 0;)
        Bytes.append(Buffer, N);
    return Bytes;
}

std::vector<std::wstring> ReadLines()
{
    const std::string Text = ReadAll();
    std::vector<std::wstring> Lines;
    std::size_t Start = 0;
    for (;;) {
        const std::size_t End = Text.find("\r\n", Start);
        if (End == std::string::npos) {
            if (Start < Text.size())
                Lines.push_back(Widen(std::string_view(Text).substr(Start)));
            return Lines;
        }
        Lines.push_back(Widen(std::string_view(Text).substr(Start, End - Start)));
        Start = End + 2;
    }
}

void Write(std::string_view Bytes)
{
    std::fwrite(Bytes.data(), 1, Bytes.size(), stdout);
}

void Sort(std::vector<std::wstring>& Lines)
{
    auto Cmp = [&](std::ptrdiff_t X, std::ptrdiff_t Y) { return Compare(Lines[X], Lines[Y]); };
    auto Exch = [&](std::ptrdiff_t X, std::ptrdiff_t Y) { std::swap(Lines[X], Lines[Y]); };
    lindavo::QuickSort(0, static_cast<std::ptrdiff_t>(Lines.size()) - 1, Cmp, Exch);
    for (const std::wstring& Line : Lines) {
        Write(Narrow(Line));
        Write("\r\n");
    }
}

void ComparePairs(const std::vector<std::wstring>& Lines)
{
    if (Lines.size() % 2 != 0)
        throw std::runtime_error("compare needs an even number of lines");
    for (std::size_t I = 0; I < Lines.size(); I += 2) {
        const int R = Compare(Lines[I], Lines[I + 1]);
        Write(R < 0 ? "-1\n" : (R > 0 ? "1\n" : "0\n"));
    }
}

} // namespace

int main(int Argc, char** Argv)
{
    const std::string_view Mode = Argc == 2 ? Argv[1] : "";
    if (Mode != "sort" && Mode != "compare") {
        std::fputs("usage: platform-order sort|compare < lines\n", stderr);
        return 2;
    }
    // Bytes as they are: no CR LF translation on either side.
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    try {
        std::vector<std::wstring> Lines = ReadLines();
        if (Mode == "sort")
            Sort(Lines);
        else
            ComparePairs(Lines);
        return std::fflush(stdout) == 0 ? 0 : 1;
    } catch (const std::exception& Error) {
        std::fprintf(stderr, "platform-order: %s\n", Error.what());
        return 1;
    }
}
