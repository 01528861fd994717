/*
 * Maps POSIX locale names and the user's locale variables to platform locale names found in a
 * table sorted by lowercase key. A name loses its character set and is spelled as a key, with "_"
 * as "-" and letters in lower case. It is looked up first with its modifier, then without it. Of
 * LC_ALL, LC_COLLATE and LANG, the first that is not empty decides the user's locale.
 */
#include "LocaleNames.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace lindavo {

namespace {

struct LocaleAlias {
    std::string_view Key;
    std::string_view Name;
};

constexpr LocaleAlias Aliases[] = {
#include "LocaleNames.inc"
};

// Find's binary search depends on this order; a table out of order does not compile.
static_assert(std::is_sorted(std::begin(Aliases), std::end(Aliases),
                             [](const LocaleAlias& A, const LocaleAlias& B) { return A.Key < B.Key; }));

std::optional<std::string_view> Find(std::string_view Key)
{
    const auto Found = std::lower_bound(std::begin(Aliases), std::end(Aliases), Key,
                                        [](const LocaleAlias& Alias, std::string_view K) { return Alias.Key < K; });
    if (Found == std::end(Aliases) || Found->Key != Key)
        return std::nullopt;
    return Found->Name;
}

// The table's spelling: lower case, "_" as "-".
std::string AsKey(std::string_view Name)
{
    std::string Key(Name);
    for (char& C : Key)
        C = C == '_' ? '-' : (C >= 'A' && C <= 'Z' ? static_cast<char>(C + ('a' - 'A')) : C);
    return Key;
}

std::string_view EnvValue(const char* Name)
{
    const char* Value = std::getenv(Name);
    return Value ? std::string_view(Value) : std::string_view();
}

} // namespace

std::optional<std::string_view> PlatformLocaleName(std::string_view Name)
{
    // The character set (".UTF-8") says nothing of the order; a modifier may.
    std::string_view Modifier;
    if (const std::size_t At = Name.find('@'); At != std::string_view::npos) {
        Modifier = Name.substr(At);
        Name = Name.substr(0, At);
    }
    // Drops the character set: "fr_FR.UTF-8" leaves "fr_FR", and a name with no "." stays whole.
    Name = Name.substr(0, Name.find('.'));
    if (Name.empty() || Name == "C" || Name == "POSIX")
        return std::string_view();
    if (!Modifier.empty()) {
        // For example, "sr_RS@latin" is looked up as "sr-rs@latin" before "sr-rs".
        if (const auto Found = Find(AsKey(std::string(Name).append(Modifier))))
            return Found;
    }
    // Other modifiers ("@euro") leave the language's order as it is.
    return Find(AsKey(Name));
}

std::string_view UserPlatformLocaleName(const LocaleVariables& Variables)
{
    // Only the first variable that is not empty counts; when it names no locale, the later ones
    // are not tried.
    for (const std::string_view Value : {Variables.LcAll, Variables.LcCollate, Variables.Lang}) {
        if (!Value.empty())
            return PlatformLocaleName(Value).value_or(std::string_view());
    }
    return {};
}

std::string_view UserPlatformLocaleName()
{
    return UserPlatformLocaleName({EnvValue("LC_ALL"), EnvValue("LC_COLLATE"), EnvValue("LANG")});
}

} // namespace lindavo
