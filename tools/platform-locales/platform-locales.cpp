// platform-locales: the platform's list of locales, as a tool that the
// generator of sorting/LocaleNames.inc reads. Runs on Windows or under Wine.
//
//   platform-locales list          one line a locale (tab-separated, UTF-8):
//       kind  name  ISO 639  ISO 3166  scripts  sort name  Monday  resolved
//     kind: specific, neutral or alternate (an alternate sort); Monday: the
//     day's name, which shows the script the locale writes in; resolved: the
//     locale ResolveLocaleName gives for the name; "-" for nothing
//   platform-locales compare LOCALE   lines in, taken two by two; -1, 0, 1 out
//       per pair (CompareStringEx, NORM_IGNORECASE)
//   platform-locales alike LOCALE OTHER...   for each pair of locales, how
//       many of a sample of texts (the letters, kana, Hangul and some Chinese
//       characters of the BMP, and every pair of ASCII letters) get other sort
//       keys under the second: "LOCALE OTHER COUNT"
//   platform-locales letters LOCALE...   one line a locale: its name, the
//       characters of the BMP whose sort key differs from the invariant
//       locale's, and its own texts (names of days, months, language and
//       country), tab-separated
//
// Sort keys are LCMapStringEx's with LCMAP_SORTKEY | NORM_IGNORECASE. Lines in
// end with CR LF, read as lindavo-sort reads them.
#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <span>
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

void Write(std::string_view Bytes)
{
    std::fwrite(Bytes.data(), 1, Bytes.size(), stdout);
}

// Nothing when the platform has no such value.
std::string Info(const std::wstring& Name, LCTYPE Type)
{
    wchar_t Value[LOCALE_NAME_MAX_LENGTH * 4] = {};
    const int Length = GetLocaleInfoEx(Name.c_str(), Type, Value, static_cast<int>(std::size(Value)));
    return Length > 1 ? Narrow(std::wstring_view(Value, static_cast<std::size_t>(Length - 1))) : "-";
}

std::string Resolved(const std::wstring& Name)
{
    wchar_t Value[LOCALE_NAME_MAX_LENGTH] = {};
    const int Length = ResolveLocaleName(Name.c_str(), Value, LOCALE_NAME_MAX_LENGTH);
    return Length > 1 ? Narrow(std::wstring_view(Value, static_cast<std::size_t>(Length - 1))) : "-";
}

struct Listed {
    const char* Kind;
    std::vector<std::wstring> Names;
};

BOOL CALLBACK Collect(LPWSTR Name, DWORD, LPARAM Into)
{
    reinterpret_cast<Listed*>(Into)->Names.emplace_back(Name);
    return TRUE;
}

void List()
{
    Listed Kinds[] = {{"specific", {}}, {"neutral", {}}, {"alternate", {}}};
    const DWORD Flags[] = {LOCALE_SPECIFICDATA, LOCALE_NEUTRALDATA, LOCALE_ALTERNATE_SORTS};
    for (std::size_t I = 0; I < std::size(Kinds); ++I) {
        if (!EnumSystemLocalesEx(Collect, Flags[I], reinterpret_cast<LPARAM>(&Kinds[I]), nullptr))
            throw std::runtime_error("EnumSystemLocalesEx failed");
    }
    for (const Listed& Kind : Kinds) {
        for (const std::wstring& Name : Kind.Names) {
            // The invariant locale is listed with an empty name.
            if (Name.empty())
                continue;
            std::string Line = std::string(Kind.Kind) + '\t' + Narrow(Name);
            for (const LCTYPE Type :
                 {LOCALE_SISO639LANGNAME, LOCALE_SISO3166CTRYNAME, LOCALE_SSCRIPTS, LOCALE_SSORTNAME, LOCALE_SDAYNAME1})
                Line += '\t' + Info(Name, Type);
            Line += '\t' + Resolved(Name) + '\n';
            Write(Line);
        }
    }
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
    for (std::size_t Start = 0;;) {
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

std::vector<unsigned char> SortKey(const std::wstring& Locale, std::wstring_view Text)
{
    const DWORD Flags = LCMAP_SORTKEY | NORM_IGNORECASE;
    const int Size = LCMapStringEx(Locale.c_str(), Flags, Text.data(), static_cast<int>(Text.size()), nullptr, 0,
                                   nullptr, nullptr, 0);
    if (Size <= 0)
        throw std::runtime_error("LCMapStringEx failed");
    std::vector<unsigned char> Key(static_cast<std::size_t>(Size));
    LCMapStringEx(Locale.c_str(), Flags, Text.data(), static_cast<int>(Text.size()),
                  reinterpret_cast<LPWSTR>(Key.data()), Size, nullptr, nullptr, 0);
    return Key;
}

void Alike(std::span<char*> Pairs)
{
    std::vector<std::wstring> Sample;
    for (const auto& [First, Last] : {std::pair<wchar_t, wchar_t>{0x20, 0x2FFF},
                                      {0x3000, 0x33FF},
                                      {0x4E00, 0x4FFF},
                                      {0xAC00, 0xACFF},
                                      {0xF900, 0xFFFD}}) {
        for (wchar_t C = First; C <= Last; ++C)
            Sample.emplace_back(1, C);
    }
    for (wchar_t A = L'a'; A <= L'z'; ++A) {
        for (wchar_t B = L'a'; B <= L'z'; ++B)
            Sample.push_back({A, B});
    }
    for (std::size_t I = 0; I + 1 < Pairs.size(); I += 2) {
        const std::wstring Locale = Widen(Pairs[I]);
        const std::wstring Other = Widen(Pairs[I + 1]);
        std::size_t Differing = 0;
        for (const std::wstring& Text : Sample)
            Differing += SortKey(Locale, Text) != SortKey(Other, Text);
        Write(std::string(Pairs[I]) + '\t' + Pairs[I + 1] + '\t' + std::to_string(Differing) + '\n');
    }
}

void Letters(std::span<char*> Locales)
{
    std::vector<std::vector<unsigned char>> Neutral;
    for (wchar_t C = 0x20; C != 0; ++C)
        Neutral.push_back(C >= 0xD800 && C <= 0xDFFF ? std::vector<unsigned char>() : SortKey(L"", {&C, 1}));
    for (const char* Name : Locales) {
        const std::wstring Locale = Widen(Name);
        std::wstring Special;
        for (wchar_t C = 0x20; C != 0; ++C) {
            if ((C < 0xD800 || C > 0xDFFF) && SortKey(Locale, {&C, 1}) != Neutral[C - 0x20])
                Special += C;
        }
        std::wstring Texts;
        std::vector<LCTYPE> Types = {LOCALE_SNATIVELANGUAGENAME, LOCALE_SNATIVECOUNTRYNAME};
        for (LCTYPE Day = LOCALE_SDAYNAME1; Day <= LOCALE_SDAYNAME7; ++Day)
            Types.push_back(Day);
        for (LCTYPE Month = LOCALE_SMONTHNAME1; Month <= LOCALE_SMONTHNAME12; ++Month)
            Types.push_back(Month);
        for (const LCTYPE Type : Types) {
            wchar_t Value[256] = {};
            if (GetLocaleInfoEx(Locale.c_str(), Type, Value, static_cast<int>(std::size(Value))) > 1)
                Texts.append(Value).append(1, L' ');
        }
        Write(std::string(Name) + '\t' + Narrow(Special) + '\t' + Narrow(Texts) + '\n');
    }
}

void ComparePairs(const std::wstring& Locale)
{
    const std::vector<std::wstring> Lines = ReadLines();
    if (Lines.size() % 2 != 0)
        throw std::runtime_error("compare needs an even number of lines");
    for (std::size_t I = 0; I < Lines.size(); I += 2) {
        const int Answer =
            CompareStringEx(Locale.c_str(), NORM_IGNORECASE, Lines[I].data(), static_cast<int>(Lines[I].size()),
                            Lines[I + 1].data(), static_cast<int>(Lines[I + 1].size()), nullptr, nullptr, 0);
        if (Answer == 0)
            throw std::runtime_error("CompareStringEx failed");
        Write(Answer == CSTR_LESS_THAN ? "-1\n" : (Answer == CSTR_GREATER_THAN ? "1\n" : "0\n"));
    }
}

} // namespace

int main(int Argc, char** Argv)
{
    const std::string_view Mode = Argc >= 2 ? Argv[1] : "";
    if (!(Mode == "list" && Argc == 2) && !(Mode == "compare" && Argc == 3) && !(Mode == "letters" && Argc >= 3)
        && !(Mode == "alike" && Argc >= 4 && Argc % 2 == 0)) {
        std::fputs("usage: platform-locales list | compare LOCALE | alike LOCALE OTHER... | letters LOCALE...\n",
                   stderr);
        return 2;
    }
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    try {
        if (Mode == "list")
            List();
        else if (Mode == "alike")
            Alike(std::span(Argv + 2, static_cast<std::size_t>(Argc - 2)));
        else if (Mode == "letters")
            Letters(std::span(Argv + 2, static_cast<std::size_t>(Argc - 2)));
        else
            ComparePairs(Widen(Argv[2]));
        return std::fflush(stdout) == 0 ? 0 : 1;
    } catch (const std::exception& Error) {
        std::fprintf(stderr, "platform-locales: %s\n", Error.what());
        return 1;
    }
}
