/*
 * Turns POSIX locale names into ICU collation ids. EnvValue maps an unset variable to an empty
 * view, so CollationLocale treats unset and empty alike and takes the first non-empty one.
 * IcuLocaleFromPosix strips the modifier and the charset, maps C, POSIX and empty names to root,
 * and rebuilds the rest as language, optional script, then territory.
 */
#include "CollationLocale.h"

#include <array>
#include <cstdlib>
#include <utility>

namespace lindavo {

namespace {

// Modifiers that pick a script; the rest ("euro", "valencia", ...) leave the
// collation as the language has it.
constexpr std::array<std::pair<std::string_view, std::string_view>, 4> ScriptModifiers{{
    {"latin", "Latn"},
    {"cyrillic", "Cyrl"},
    {"devanagari", "Deva"},
    {"arabic", "Arab"},
}};

std::string_view EnvValue(const char* Name)
{
    const char* Value = std::getenv(Name);
    return Value ? std::string_view(Value) : std::string_view();
}

} // namespace

std::string IcuLocaleFromPosix(std::string_view PosixName)
{
    std::string_view Modifier;
    // The modifier is cut first because it follows the charset: "sr_RS.UTF-8@latin" gives modifier
    // "latin", then "sr_RS.UTF-8", then "sr_RS".
    if (auto At = PosixName.find('@'); At != std::string_view::npos) {
        Modifier = PosixName.substr(At + 1);
        PosixName = PosixName.substr(0, At);
    }
    if (auto Dot = PosixName.find('.'); Dot != std::string_view::npos)
        PosixName = PosixName.substr(0, Dot);
    if (PosixName.empty() || PosixName == "C" || PosixName == "POSIX")
        return "root";

    std::string_view Language = PosixName;
    std::string_view Territory;
    if (auto Underscore = PosixName.find('_'); Underscore != std::string_view::npos) {
        Language = PosixName.substr(0, Underscore);
        Territory = PosixName.substr(Underscore + 1);
    }
    // "sr_RS" with "latin" becomes "sr" + "_Latn" + "_RS" = "sr_Latn_RS"; a modifier not in the
    // table adds nothing.
    std::string Id(Language);
    for (const auto& [Name, Script] : ScriptModifiers) {
        if (Modifier == Name) {
            Id += '_';
            Id += Script;
        }
    }
    if (!Territory.empty()) {
        Id += '_';
        Id += Territory;
    }
    return Id;
}

std::string CollationLocale(const LocaleEnvironment& Environment)
{
    for (std::string_view Value : {Environment.LcAll, Environment.LcCollate, Environment.Lang}) {
        // An empty LC_ALL does not override LC_COLLATE, so the search goes on to the next value.
        if (!Value.empty())
            return IcuLocaleFromPosix(Value);
    }
    return "root";
}

std::string UserCollationLocale()
{
    return CollationLocale({EnvValue("LC_ALL"), EnvValue("LC_COLLATE"), EnvValue("LANG")});
}

} // namespace lindavo
