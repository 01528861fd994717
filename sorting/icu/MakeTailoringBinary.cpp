// Build step: compiles the platform tailoring once and writes ICU's binary form
// of it as C++, so that opening the order at run time skips the rule compiler
// (the larger part of the start-up time otherwise).
#include <unicode/ucol.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string_view>
#include <vector>

namespace {

struct WordMark {
    char16_t Code;
    std::uint8_t Weight;
};

#include "PlatformTailoring.inc"

struct CloseCollator {
    void operator()(UCollator* Collator) const { ucol_close(Collator); }
};

} // namespace

int main(int Argc, char** Argv)
{
    if (Argc != 2) {
        std::fputs("usage: MakeTailoringBinary OUTPUT.inc\n", stderr);
        return 2;
    }
    UErrorCode Status = U_ZERO_ERROR;
    UParseError Where{};
    const std::u16string_view Rules = PlatformRules;
    const std::unique_ptr<UCollator, CloseCollator> Collator(ucol_openRules(
        Rules.data(), static_cast<std::int32_t>(Rules.size()), UCOL_ON, UCOL_TERTIARY, &Where, &Status));
    if (U_FAILURE(Status)) {
        std::fprintf(stderr, "tailoring rules: %s at rule offset %d\n", u_errorName(Status), Where.offset);
        return 1;
    }
    const std::int32_t Size = ucol_cloneBinary(Collator.get(), nullptr, 0, &Status);
    Status = U_ZERO_ERROR;
    std::vector<std::uint8_t> Bytes(static_cast<std::size_t>(Size));
    ucol_cloneBinary(Collator.get(), Bytes.data(), Size, &Status);
    if (U_FAILURE(Status)) {
        std::fprintf(stderr, "tailoring binary: %s\n", u_errorName(Status));
        return 1;
    }
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> Out(std::fopen(Argv[1], "w"), std::fclose);
    if (!Out) {
        std::perror(Argv[1]);
        return 1;
    }
    std::fprintf(Out.get(), "// Generated at build time by MakeTailoringBinary from PlatformTailoring.inc.\n"
                "alignas(8) constexpr std::uint8_t PlatformTailoringBinary[] = {");
    for (std::size_t I = 0; I < Bytes.size(); ++I)
        std::fprintf(Out.get(), "%s%u,", I % 24 == 0 ? "\n    " : "", Bytes[I]);
    std::fprintf(Out.get(), "\n};\n");
    return std::ferror(Out.get()) == 0 ? 0 : 1;
}
