// probe-keys: asks the platform (Windows, or Wine's 64-bit loader) for what the
// key tables are made from.
//
//   probe-keys locales        every locale name, one a line, then the
//                             alternate sorts, each marked with a tab and "alt"
//   probe-keys keys LOCALE    lines in, each UTF-16 code units in hex separated
//                             by spaces; the key of
//                             LCMapStringEx(LOCALE, LCMAP_SORTKEY | NORM_IGNORECASE)
//                             out in hex, one a line ("-" for the neutral locale)
//   probe-keys session        the same with each line's locale before a tab
//                             ("" neutral), each key written out as it is made
//   probe-keys digest         locale names as arguments, lines in as for keys;
//                             per locale its name and a digest of all the keys
//                             out: locales with the same digest weigh those
//                             lines alike
//   probe-keys changed LOCALE the code units (hex, one a line) whose key
//                             alone differs under LOCALE from the neutral one
#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

BOOL CALLBACK PrintLocale(LPWSTR Name, DWORD, LPARAM Mark)
{
    char Narrow[LOCALE_NAME_MAX_LENGTH * 4];
    WideCharToMultiByte(CP_UTF8, 0, Name, -1, Narrow, sizeof Narrow, nullptr, nullptr);
    std::printf("%s%s\n", Narrow, reinterpret_cast<const char*>(Mark));
    return TRUE;
}

std::vector<std::wstring> ReadTexts()
{
    std::vector<std::wstring> Texts;
    std::string Line;
    while (std::getline(std::cin, Line)) {
        std::wstring Text;
        std::istringstream Units(Line);
        for (std::string Unit; Units >> Unit;)
            Text += static_cast<wchar_t>(std::strtoul(Unit.c_str(), nullptr, 16));
        Texts.push_back(std::move(Text));
    }
    return Texts;
}

int KeyOf(const std::wstring& Locale, const std::wstring& Text, std::vector<BYTE>& Key)
{
    return LCMapStringEx(Locale.c_str(), LCMAP_SORTKEY | NORM_IGNORECASE, Text.empty() ? L"" : Text.c_str(),
                         Text.empty() ? -1 : static_cast<int>(Text.size()), reinterpret_cast<LPWSTR>(Key.data()),
                         static_cast<int>(Key.size()), nullptr, nullptr, 0);
}

std::wstring Wide(const char* Name)
{
    std::wstring Locale;
    if (std::strcmp(Name, "-") != 0)
        for (const char* C = Name; *C; ++C)
            Locale += static_cast<wchar_t>(*C);
    return Locale;
}

int Digests(int Count, char** Names)
{
    const std::vector<std::wstring> Texts = ReadTexts();
    std::vector<BYTE> Key(1 << 16);
    for (int N = 0; N < Count; ++N) {
        // FNV-1a over every key and its length.
        std::uint64_t Digest = 14695981039346656037ull;
        for (const std::wstring& Text : Texts) {
            const int Written = KeyOf(Wide(Names[N]), Text, Key);
            for (int I = 0; I < Written; ++I)
                Digest = (Digest ^ Key[I]) * 1099511628211ull;
            Digest = (Digest ^ static_cast<std::uint64_t>(Written)) * 1099511628211ull;
        }
        std::printf("%s\t%016llx\n", Names[N], static_cast<unsigned long long>(Digest));
    }
    return 0;
}

int Changed(const std::wstring& Locale)
{
    std::vector<BYTE> Key(256);
    std::vector<BYTE> Neutral(256);
    for (unsigned Unit = 0; Unit <= 0xFFFF; ++Unit) {
        const std::wstring Text(1, static_cast<wchar_t>(Unit));
        const int Length = KeyOf(Locale, Text, Key);
        if (Length != KeyOf(L"", Text, Neutral) || std::memcmp(Key.data(), Neutral.data(), Length) != 0)
            std::printf("%04x\n", Unit);
    }
    return 0;
}

void PrintKey(int Written, const std::vector<BYTE>& Key)
{
    if (Written <= 0) {
        std::printf("error %lu\n", GetLastError());
        return;
    }
    for (int I = 0; I < Written; ++I)
        std::printf(I ? " %02x" : "%02x", Key[I]);
    std::printf("\n");
}

int Session()
{
    std::vector<BYTE> Key(1 << 16);
    std::string Line;
    while (std::getline(std::cin, Line)) {
        const std::size_t Tab = Line.find('\t');
        const std::wstring Locale = Wide(Line.substr(0, Tab).c_str());
        std::wstring Text;
        std::istringstream Units(Line.substr(Tab + 1));
        for (std::string Unit; Units >> Unit;)
            Text += static_cast<wchar_t>(std::strtoul(Unit.c_str(), nullptr, 16));
        PrintKey(KeyOf(Locale, Text, Key), Key);
        if (std::cin.rdbuf()->in_avail() == 0)
            std::fflush(stdout);
    }
    return 0;
}

int Keys(const std::wstring& Locale)
{
    std::vector<BYTE> Key(1 << 16);
    for (const std::wstring& Text : ReadTexts()) {
        PrintKey(KeyOf(Locale, Text, Key), Key);
    }
    return 0;
}

} // namespace

int main(int Argc, char** Argv)
{
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    const std::string Mode = Argc >= 2 ? Argv[1] : "";
    if (Mode == "locales") {
        EnumSystemLocalesEx(PrintLocale, LOCALE_ALL, reinterpret_cast<LPARAM>(""), nullptr);
        EnumSystemLocalesEx(PrintLocale, LOCALE_ALTERNATE_SORTS, reinterpret_cast<LPARAM>("\talt"), nullptr);
        return 0;
    }
    if (Mode == "keys" && Argc == 3)
        return Keys(Wide(Argv[2]));
    if (Mode == "session")
        return Session();
    if (Mode == "changed" && Argc == 3)
        return Changed(Wide(Argv[2]));
    if (Mode == "digest")
        return Digests(Argc - 2, Argv + 2);
    std::fputs("usage: probe-keys locales | probe-keys keys LOCALE < lines | probe-keys digest LOCALE... < lines | "
               "probe-keys changed LOCALE | probe-keys session\n",
               stderr);
    return 2;
}
