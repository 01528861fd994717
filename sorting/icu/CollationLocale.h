#pragma once

#include <string>
#include <string_view>

namespace lindavo {

// The environment values that choose the collation, in the order they win.
struct LocaleEnvironment {
    std::string_view LcAll;
    std::string_view LcCollate;
    std::string_view Lang;
};

// The ICU locale id for a POSIX locale name such as "fr_FR.UTF-8" or
// "sr_RS@latin": the charset is dropped, "C" and "POSIX" (and nothing set)
// give ICU's root order "root", and a modifier becomes the ICU script it
// names, or is dropped when it does not change the order (like "@euro").
std::string IcuLocaleFromPosix(std::string_view PosixName);

// The first non-empty of LC_ALL, LC_COLLATE, LANG, turned into an ICU id.
std::string CollationLocale(const LocaleEnvironment& Environment);

// CollationLocale for this process's environment.
std::string UserCollationLocale();

} // namespace lindavo
