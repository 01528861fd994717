#pragma once

// Which of the platform's locales a locale name means: the order's language,
// named the POSIX way (LC_ALL, LC_COLLATE, LANG, lindavo-sort --locale) or the
// platform's way.

#include <optional>
#include <string_view>

namespace lindavo {

// The platform locale that Name means, from the table of the platform's
// locales (LocaleNames.inc): a POSIX name ("fr_FR.UTF-8" fr-FR, "sr_RS@latin"
// sr-Latn-RS, "sr_RS" sr-Cyrl-RS, "de_DE@euro" de-DE) or one of the
// platform's names in any case ("fr-FR", "sr-Latn-RS", "de-DE_phoneb"); a
// language alone ("fr") means the locale the platform takes for it (fr-FR).
// "C", "POSIX" and "" give "", the platform's neutral order. Nothing when the
// platform has no such locale.
std::optional<std::string_view> PlatformLocaleName(std::string_view Name);

// The variables that choose the user's order, in the order they win.
struct LocaleVariables {
    std::string_view LcAll;
    std::string_view LcCollate;
    std::string_view Lang;
};

// The platform locale of the first variable set and not empty; the neutral
// order "" when that one names no locale of the platform, or none is set.
std::string_view UserPlatformLocaleName(const LocaleVariables& Variables);

// UserPlatformLocaleName for this process's environment.
std::string_view UserPlatformLocaleName();

} // namespace lindavo
