#pragma once

// lindavo-sort's command line, the same on every platform.

#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace lindavo {

// A language named on the command line, in the parts of a BCP 47 tag:
// "fr-FR" and "fr_FR.UTF-8" are {"fr", "", "FR"}. The neutral order (C,
// POSIX) has no language.
struct LocaleName {
    std::string Language; // lower case
    std::string Script;   // title case, or empty
    std::string Region;   // upper case letters or three digits, or empty

    // The parts joined by Separator: "sr-Latn-RS".
    std::string Joined(char Separator) const;
    bool operator==(const LocaleName&) const = default;
};

// A BCP 47 tag (fr, fr-FR, sr-Latn-RS) or a POSIX locale name (fr_FR.UTF-8,
// de_DE@euro, sr_RS@latin, C, POSIX); nothing for anything else.
std::optional<LocaleName> ParseLocaleName(std::string_view Name);

enum class CheckMode { None, Report, Quiet };

// -S: bytes, or a share of the machine's memory.
struct MemorySize {
    std::uint64_t Amount;
    bool PercentOfMemory;
    bool operator==(const MemorySize&) const = default;
};

// A number with an optional suffix: % of the machine's memory, b (bytes),
// K, M, G, T, P, E (powers of 1,024, either case); KiB without one.
std::optional<MemorySize> ParseMemorySize(std::string_view Text);

struct FilterOptions {
    enum class Action { Sort, Help, Version };
    Action What = Action::Sort;
    // "-" is standard input; no file at all is standard input too.
    std::vector<std::string> Files;
    // Nothing, or "-": standard output.
    std::optional<std::string> Output;
    bool Reverse = false;
    bool Unique = false;
    // Equal lines in the order they came.
    bool Stable = false;
    CheckMode Check = CheckMode::None;
    bool LfBreaks = false;
    // As given; nothing: the user's order.
    std::optional<std::string> Locale;
    // Nothing: the system's.
    std::optional<MemorySize> Buffer;
    std::optional<std::string> ScratchFolder;
};

// A command line the filter cannot follow; what() says why.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Options may come before, between and after the files, short ones grouped
// (-ru, -uo FILE, -oFILE), long ones with = or as two arguments and cut
// short where that is unambiguous (--rev); "--" ends the options. --help and --version answer as soon as they are met.
FilterOptions ParseArguments(std::span<const std::string> Arguments);

} // namespace lindavo
