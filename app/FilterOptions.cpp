/*
 * Turns the program's arguments into FilterOptions, and parses locale names and memory sizes.
 * ParseArguments builds a Parser that walks the arguments once with a shared cursor, Next. Plain
 * words become files, long options are matched against LongOptions (exactly or by an unambiguous
 * prefix), and short groups are split letter by letter. Every option ends in Apply, keyed by its
 * short letter, and Following takes the next argument as a value by moving the same cursor. Errors
 * are UsageError, carrying a message from SortFilterTexts and the quoted argument.
 */
#include "FilterOptions.h"

#include "SortFilterTexts.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <utility>

namespace lindavo {

namespace {

namespace SortFilterTexts = lindavo::SortFilterTexts;

// POSIX modifiers that pick a script; the others (euro, valencia, ...) leave
// the order as the language has it.
constexpr std::array<std::pair<std::string_view, std::string_view>, 4> ScriptModifiers{{
    {"latin", "Latn"},
    {"cyrillic", "Cyrl"},
    {"devanagari", "Deva"},
    {"arabic", "Arab"},
}};

// ASCII only, so a locale name with an accented letter fails the tests below.
bool IsLetter(char C)
{
    return (C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z');
}

bool IsDigit(char C)
{
    return C >= '0' && C <= '9';
}

bool AllOf(std::string_view Part, bool (*Test)(char))
{
    return std::all_of(Part.begin(), Part.end(), Test);
}

char Lower(char C)
{
    return C >= 'A' && C <= 'Z' ? static_cast<char>(C + ('a' - 'A')) : C;
}

char Upper(char C)
{
    return C >= 'a' && C <= 'z' ? static_cast<char>(C - ('a' - 'A')) : C;
}

// UpperCase raises every letter; TitleCase raises only the first, since Out is empty only before
// it; otherwise everything is lowered.
std::string Cased(std::string_view Part, bool TitleCase, bool UpperCase)
{
    std::string Out;
    for (const char C : Part)
        Out += UpperCase || (TitleCase && Out.empty()) ? Upper(C) : Lower(C);
    return Out;
}

std::string Quoted(std::string_view Text)
{
    return std::string(SortFilterTexts::QuoteStart).append(Text).append(SortFilterTexts::QuoteEnd);
}

// None rejects "=", Needed takes the text after "=" or else the next argument, and Optional takes
// a value only after "=".
enum class Value { None, Needed, Optional };

struct LongOption {
    std::string_view Name;
    Value Takes;
    char Short;
};

// Each long option stands for its short one; the ones without a short form
// have a letter no short option uses.
constexpr std::array<LongOption, 11> LongOptions{{
    {"output", Value::Needed, 'o'},
    {"reverse", Value::None, 'r'},
    {"unique", Value::None, 'u'},
    {"stable", Value::None, 's'},
    {"check", Value::Optional, 'c'},
    {"buffer-size", Value::Needed, 'S'},
    {"temporary-directory", Value::Needed, 'T'},
    {"lf", Value::None, 'l'},
    {"locale", Value::Needed, 'L'},
    {"help", Value::None, 'h'},
    {"version", Value::None, 'v'},
}};

// Used once per call of ParseArguments; Parse moves Options out, so it must not be called twice.
class Parser {
public:
    explicit Parser(std::span<const std::string> Arguments)
        : Arguments(Arguments)
    {
    }

    FilterOptions Parse()
    {
        bool OptionsEnded = false;
        // The loop also stops as soon as --help or --version changes What, so later arguments are
        // never read, even faulty ones.
        for (Next = 0; Next < Arguments.size() && Options.What == FilterOptions::Action::Sort;) {
            const std::string& Argument = Arguments[Next++];
            // A lone "-" is a file (standard input), and after "--" every argument is a file, even
            // "-r".
            if (OptionsEnded || Argument == "-" || !Argument.starts_with('-'))
                Options.Files.push_back(Argument);
            else if (Argument == "--")
                OptionsEnded = true;
            else if (Argument.starts_with("--"))
                Long(Argument);
            else
                Shorts(Argument);
        }
        // Help and version skip the consistency checks below.
        if (Options.What != FilterOptions::Action::Sort)
            return std::move(Options);
        // Any -o clashes with a check, even "-o -".
        if (Options.Check != CheckMode::None && Options.Output)
            throw UsageError(std::string(SortFilterTexts::CheckWritesNothing));
        // At most one file may be checked; none means standard input.
        if (Options.Check != CheckMode::None && Options.Files.size() > 1)
            throw UsageError(std::string(SortFilterTexts::CheckOneFile));
        return std::move(Options);
    }

private:
    void Long(std::string_view Argument)
    {
        const std::size_t Equals = Argument.find('=');
        // The name lies between "--" and any "=", and its length is Equals - 2: "--out=x" gives
        // "out".
        const std::string_view Name = Argument.substr(2, Equals == std::string_view::npos ? Equals : Equals - 2);
        // A name may be cut short where no other option starts the same way.
        auto Found = std::find_if(LongOptions.begin(), LongOptions.end(),
                                  [&](const LongOption& Option) { return Option.Name == Name; });
        // An empty name ("--=x") skips the prefix search, because "" would start every name.
        if (Found == LongOptions.end() && !Name.empty()) {
            const auto Starts = [&](const LongOption& Option) { return Option.Name.starts_with(Name); };
            Found = std::find_if(LongOptions.begin(), LongOptions.end(), Starts);
            // A second prefix match makes the name ambiguous: "--l" fits both lf and locale, while
            // "--lo" picks locale.
            if (Found != LongOptions.end() && std::find_if(Found + 1, LongOptions.end(), Starts) != LongOptions.end())
                throw UsageError(std::string(SortFilterTexts::AmbiguousOption) + Quoted(Argument));
        }
        if (Found == LongOptions.end())
            throw UsageError(std::string(SortFilterTexts::UnknownOption) + Quoted(Argument));
        // Messages name the full option even when it was abbreviated: "--rev=1" reports
        // "--reverse".
        const std::string Spelled = "--" + std::string(Found->Name);
        if (Equals != std::string_view::npos) {
            if (Found->Takes == Value::None)
                throw UsageError(std::string(SortFilterTexts::TakesNoValue) + Quoted(Spelled));
            Apply(Found->Short, Spelled, Argument.substr(Equals + 1));
        } else if (Found->Takes == Value::Needed) {
            // The next argument is taken whatever it looks like: "--output -r" writes into a file
            // named -r.
            Apply(Found->Short, Spelled, Following(Found->Short, Spelled));
        } else {
            // Only --check reaches here with a Value::Optional, and it gets no value, which Apply
            // reads as Report.
            Apply(Found->Short, Spelled, std::nullopt);
        }
    }

    void Shorts(std::string_view Argument)
    {
        for (std::size_t I = 1; I < Argument.size(); ++I) {
            const char Letter = Argument[I];
            const std::string Spelled = {'-', Letter};
            // A value-taking letter ends the group: "-uoFILE" sets Unique and then output FILE,
            // while "-uo" takes the next argument.
            if (Letter == 'o' || Letter == 'S' || Letter == 'T') {
                // The rest of the group, or else the next argument, is the value.
                const std::string_view Rest = Argument.substr(I + 1);
                Apply(Letter, Spelled, Rest.empty() ? Following(Letter, Spelled) : std::string(Rest));
                return;
            }
            // -C is check with the value quiet, so Apply treats "-c -C" as two different modes.
            if (Letter == 'C') {
                Apply('c', Spelled, "quiet");
                continue;
            }
            // Only these letters are flags; L, h and v have no short form, so "-h" is an unknown
            // option.
            if (Letter != 'r' && Letter != 'u' && Letter != 's' && Letter != 'c' && Letter != 'l') {
                // A byte of a longer character is shown with the rest of it.
                const std::size_t Length = static_cast<unsigned char>(Letter) < 0x80 ? 1 : Argument.size() - I;
                throw UsageError(std::string(SortFilterTexts::UnknownOption)
                                 + Quoted("-" + std::string(Argument.substr(I, Length))));
            }
            Apply(Letter, Spelled, std::nullopt);
        }
    }

    // Advancing Next here keeps Parse from reading the value again as a file.
    std::string Following(char Letter, const std::string& Spelled)
    {
        if (Next < Arguments.size())
            return Arguments[Next++];
        // The message is chosen by letter; 'o' falls through to the file-name text.
        const std::string_view Needs = Letter == 'L'   ? SortFilterTexts::NeedsLocale
                                       : Letter == 'S' ? SortFilterTexts::NeedsSize
                                       : Letter == 'T' ? SortFilterTexts::NeedsFolder
                                                       : SortFilterTexts::NeedsFileName;
        throw UsageError(std::string(Needs) + Quoted(Spelled));
    }

    void Apply(char Letter, const std::string& Spelled, std::optional<std::string_view> Given)
    {
        switch (Letter) {
        case 'o':
            if (Options.Output)
                throw UsageError(std::string(SortFilterTexts::TwoOutputs));
            // Given is always set for 'o' because it is Value::Needed; only an empty "--output="
            // reaches this error.
            if (Given->empty())
                throw UsageError(std::string(SortFilterTexts::NeedsFileName) + Quoted(Spelled));
            Options.Output = std::string(*Given);
            break;
        case 'r':
            Options.Reverse = true;
            break;
        case 'u':
            Options.Unique = true;
            break;
        case 's':
            Options.Stable = true;
            break;
        case 'c': {
            // No value or diagnose-first gives Report, quiet or silent gives Quiet, and None marks
            // any other value for the error below.
            const CheckMode Mode = !Given || *Given == "diagnose-first"      ? CheckMode::Report
                                   : *Given == "quiet" || *Given == "silent" ? CheckMode::Quiet
                                                                             : CheckMode::None;
            if (Mode == CheckMode::None)
                throw UsageError(std::string(SortFilterTexts::UnknownCheck) + Quoted(*Given));
            // Repeating the same mode is accepted, but "--check=quiet" after "-c" is rejected.
            if (Options.Check != CheckMode::None && Options.Check != Mode)
                throw UsageError(std::string(SortFilterTexts::TwoChecks));
            Options.Check = Mode;
            break;
        }
        case 'S':
            // Any text ParseMemorySize rejects fails here, e.g. "10MB" or "101%".
            Options.Buffer = ParseMemorySize(*Given);
            if (!Options.Buffer)
                throw UsageError(std::string(SortFilterTexts::BadSize) + Quoted(*Given));
            break;
        case 'T':
            if (Given->empty())
                throw UsageError(std::string(SortFilterTexts::NeedsFolder) + Quoted(Spelled));
            Options.ScratchFolder = std::string(*Given);
            break;
        case 'l':
            Options.LfBreaks = true;
            break;
        case 'L':
            if (Given->empty())
                throw UsageError(std::string(SortFilterTexts::NeedsLocale) + Quoted(Spelled));
            Options.Locale = std::string(*Given);
            break;
        case 'h':
            Options.What = FilterOptions::Action::Help;
            break;
        case 'v':
            Options.What = FilterOptions::Action::Version;
            break;
        }
    }

    std::span<const std::string> Arguments;
    std::size_t Next = 0;
    FilterOptions Options;
};

} // namespace

// The neutral order, with every part empty, yields "".
std::string LocaleName::Joined(char Separator) const
{
    std::string Out = Language;
    for (const std::string* Part : {&Script, &Region}) {
        if (!Part->empty())
            Out.append(1, Separator).append(*Part);
    }
    return Out;
}

// "de_DE.UTF-8@euro" loses "@euro" first and then ".UTF-8", leaving "de_DE", which gives {de, "",
// DE}; euro picks no script.
std::optional<LocaleName> ParseLocaleName(std::string_view Name)
{
    std::string_view Modifier;
    if (const std::size_t At = Name.find('@'); At != std::string_view::npos) {
        Modifier = Name.substr(At + 1);
        Name = Name.substr(0, At);
    }
    // The encoding is dropped, so "C.UTF-8" is the neutral order.
    if (const std::size_t Dot = Name.find('.'); Dot != std::string_view::npos)
        Name = Name.substr(0, Dot);
    if (Name == "C" || Name == "POSIX")
        return LocaleName{};

    // Language, then an optional script and an optional region, joined by
    // "-" (BCP 47) or "_" (POSIX).
    std::vector<std::string_view> Parts;
    // The name is split on every - or _, and doubled or trailing separators give empty parts that
    // no rule below accepts. So "fr-" fails the final count, and an empty name fails the language
    // test.
    for (std::size_t Start = 0;;) {
        const std::size_t End = Name.find_first_of("-_", Start);
        Parts.push_back(Name.substr(Start, End == std::string_view::npos ? End : End - Start));
        if (End == std::string_view::npos)
            break;
        Start = End + 1;
    }
    LocaleName Out;
    std::size_t Part = 0;
    // Case is normalised: "FR_fr" gives {fr, "", FR}.
    if (Parts[Part].size() < 2 || Parts[Part].size() > 3 || !AllOf(Parts[Part], IsLetter))
        return std::nullopt;
    Out.Language = Cased(Parts[Part++], false, false);
    // A four-letter part is a script: "sr-latn-rs" gives Latn.
    if (Part < Parts.size() && Parts[Part].size() == 4 && AllOf(Parts[Part], IsLetter))
        Out.Script = Cased(Parts[Part++], true, false);
    // A region is two letters or three digits, as in "es-419".
    if (Part < Parts.size()
        && ((Parts[Part].size() == 2 && AllOf(Parts[Part], IsLetter))
            || (Parts[Part].size() == 3 && AllOf(Parts[Part], IsDigit))))
        Out.Region = Cased(Parts[Part++], false, true);
    // Any part left over, such as a fourth one, rejects the whole name.
    if (Part != Parts.size())
        return std::nullopt;
    // A modifier sets the script only when none was written: "sr_RS@latin" gives {sr, Latn, RS}.
    for (const auto& [Spelled, Script] : ScriptModifiers) {
        if (Modifier == Spelled && Out.Script.empty())
            Out.Script = Script;
    }
    return Out;
}

std::optional<MemorySize> ParseMemorySize(std::string_view Text)
{
    std::uint64_t Amount = 0;
    std::size_t Digits = 0;
    for (; Digits < Text.size() && IsDigit(Text[Digits]); ++Digits) {
        const unsigned Digit = static_cast<unsigned>(Text[Digits] - '0');
        // The check runs before Amount * 10 + Digit could pass 2^64 - 1: "18446744073709551616"
        // stops at its last digit.
        if (Amount > (std::numeric_limits<std::uint64_t>::max() - Digit) / 10)
            return std::nullopt;
        Amount = Amount * 10 + Digit;
    }
    const std::string_view Suffix = Text.substr(Digits);
    // A text without digits ("M", "") or with a suffix longer than one character ("10MB") is
    // rejected.
    if (Digits == 0 || Suffix.size() > 1)
        return std::nullopt;
    // A percentage is kept unscaled and must be 0 to 100.
    if (Suffix == "%")
        return Amount <= 100 ? std::optional(MemorySize{Amount, true}) : std::nullopt;
    // Without a suffix, KiB.
    constexpr std::string_view Units = "bKMGTPEZY";
    // The index in Units is the power of 1,024. No suffix gives 1, b or B gives 0, and K gives 1;
    // "500M" gives 500 × 1,024² = 524,288,000.
    const std::size_t Unit = Suffix.empty() ? 1 : Units.find(Upper(Suffix[0]) == 'B' ? 'b' : Upper(Suffix[0]));
    if (Unit == std::string_view::npos)
        return std::nullopt;
    // Each step checks before multiplying, so with G any amount of 2^34 or more fails (2^34 × 2^30
    // = 2^64).
    for (std::size_t Step = 0; Step < Unit; ++Step) {
        if (Amount > std::numeric_limits<std::uint64_t>::max() / 1024)
            return std::nullopt;
        Amount *= 1024;
    }
    return MemorySize{Amount, false};
}

FilterOptions ParseArguments(std::span<const std::string> Arguments)
{
    return Parser(Arguments).Parse();
}

} // namespace lindavo
