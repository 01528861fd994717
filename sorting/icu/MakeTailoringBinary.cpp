// Build step: compiles the platform tailoring, and for each language of
// LanguageTailorings.inc its locale's rules with the platform's and the
// language's after them, and writes ICU's binary form of each as C++, so that
// opening the order at run time skips the rule compiler (the larger part of
// the start-up time otherwise).
#include "RulesHash.h"
#include "TailoringTables.h"

#include <unicode/ucol.h>

#include <array>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

using lindavo::CharacterRange;
using lindavo::LanguageTailoring;
using lindavo::UnaccentedCharacters;
using lindavo::WordMark;

// The orders of the Chinese characters are rule strings longer than the 64 KiB
// the standard asks every compiler to take; GCC and Clang take them.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Woverlength-strings"
#include "LanguageTailorings.inc"
#pragma GCC diagnostic pop
#include "PlatformTailoring.inc"

// Deleter for unique_ptr, so the collator is closed on every return path, including the early
// failure returns.
struct CloseCollator {
    void operator()(UCollator* Collator) const { ucol_close(Collator); }
};

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// Compiles Rules with normalisation on at tertiary strength, then writes ICU's binary image of the
// result into Bytes. Bytes is resized, so one vector can serve every call. On failure it prints
// ICU's error name, with the parse offset for a rule error, and returns false.
bool Compile(std::u16string_view Rules, std::vector<std::uint8_t>& Bytes)
{
    UErrorCode Status = U_ZERO_ERROR;
    UParseError Where{};
    const std::unique_ptr<UCollator, CloseCollator> Collator(
        ucol_openRules(Rules.data(), static_cast<std::int32_t>(Rules.size()), UCOL_ON, UCOL_TERTIARY, &Where, &Status));
    if (U_FAILURE(Status)) {
        std::fprintf(stderr, "tailoring rules: %s at rule offset %d\n", u_errorName(Status), Where.offset);
        return false;
    }
    // A null buffer of size 0 only asks for the image's size.
    const std::int32_t Size = ucol_cloneBinary(Collator.get(), nullptr, 0, &Status);
    // That size query leaves an overflow error in Status, so Status is reset before the real copy.
    Status = U_ZERO_ERROR;
    Bytes.resize(static_cast<std::size_t>(Size));
    ucol_cloneBinary(Collator.get(), Bytes.data(), Size, &Status);
    if (U_FAILURE(Status)) {
        std::fprintf(stderr, "tailoring binary: %s\n", u_errorName(Status));
        return false;
    }
    return true;
}

void WriteArray(std::FILE* Out, const char* Name, const std::vector<std::uint8_t>& Bytes)
{
    // Emits a constexpr array aligned to 8 bytes. A newline and indent come before bytes 0, 24, 48
    // and so on, so each source line holds 24 values, each followed by a comma.
    std::fprintf(Out, "alignas(8) constexpr std::uint8_t %s[] = {", Name);
    for (std::size_t I = 0; I < Bytes.size(); ++I)
        std::fprintf(Out, "%s%u,", I % 24 == 0 ? "\n    " : "", Bytes[I]);
    std::fprintf(Out, "\n};\n");
}

File Create(const char* Path)
{
    // The file is closed by fclose when the handle goes out of scope. On failure perror names the
    // path, and an empty handle is returned.
    File Out(std::fopen(Path, "w"), std::fclose);
    if (!Out)
        std::perror(Path);
    return Out;
}

} // namespace

// Argv[1] receives the platform array and Argv[2] the language arrays and their table. The exit
// code is 2 for wrong usage and 1 for any compile, open or write failure.
int main(int Argc, char** Argv)
{
    if (Argc != 3) {
        std::fputs("usage: MakeTailoringBinary PLATFORM.inc LANGUAGES.inc\n", stderr);
        return 2;
    }
    std::vector<std::uint8_t> Bytes;
    if (!Compile(PlatformRules, Bytes))
        return 1;
    const File Platform = Create(Argv[1]);
    if (!Platform)
        return 1;
    std::fprintf(Platform.get(), "// Generated at build time by MakeTailoringBinary from PlatformTailoring.inc.\n");
    WriteArray(Platform.get(), "PlatformTailoringBinary", Bytes);

    const File Languages = Create(Argv[2]);
    if (!Languages)
        return 1;
    std::fprintf(Languages.get(), "// Generated at build time by MakeTailoringBinary from LanguageTailorings.inc.\n");
    std::string Table = "constexpr LanguageBinary LanguageBinaries[] = {\n";
    int Index = 0;
    for (const LanguageTailoring& Language : LanguageTailorings) {
        UErrorCode Status = U_ZERO_ERROR;
        const std::string Locale(Language.Locale);
        const std::unique_ptr<UCollator, CloseCollator> Own(ucol_open(Locale.c_str(), &Status));
        if (U_FAILURE(Status)) {
            std::fprintf(stderr, "%s: %s\n", Locale.c_str(), u_errorName(Status));
            return 1;
        }
        std::int32_t OwnLength = 0;
        const UChar* OwnRules = ucol_getRules(Own.get(), &OwnLength);
        const std::u16string_view OwnView(OwnRules, static_cast<std::size_t>(OwnLength));
        // The locale's own rules come first, then the platform's, then the language's, so the
        // later rules are laid over the earlier ones.
        std::u16string Rules(OwnView);
        Rules += PlatformRules;
        Rules += Language.Rules;
        if (!Compile(Rules, Bytes)) {
            std::fprintf(stderr, "in the rules of %s\n", Locale.c_str());
            return 1;
        }
        // Arrays are named LanguageBinary0, LanguageBinary1, … in table order. Each row gives the
        // locale, the hash of its own rules as 16 hex digits, the array and its size.
        const std::string Name = "LanguageBinary" + std::to_string(Index++);
        WriteArray(Languages.get(), Name.c_str(), Bytes);
        char Row[160];
        std::snprintf(Row, sizeof Row, "    {\"%s\", 0x%016" PRIX64 "u, %s, sizeof %s},\n", Locale.c_str(),
                      lindavo::RulesHash(OwnView), Name.c_str(), Name.c_str());
        Table += Row;
    }
    Table += "};\n";
    std::fputs(Table.c_str(), Languages.get());
    // Write errors on either stream show only here. Both files are closed by their handles after
    // the return.
    return std::ferror(Platform.get()) == 0 && std::ferror(Languages.get()) == 0 ? 0 : 1;
}
