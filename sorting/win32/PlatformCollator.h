#pragma once

#include <optional>
#include <string>

namespace lindavo {

// A Windows locale for the system's comparison: the user's default (the
// system, not the program, decides which order that is), or a locale named
// as Windows names them ("sv-SE"; "" is the invariant locale).
struct PlatformCollator {
    PlatformCollator() = default;
    explicit PlatformCollator(std::wstring LocaleName)
        : Name(std::move(LocaleName))
    {
    }

    // The name the system's functions take; null for the user's default.
    const wchar_t* LocaleName() const { return Name ? Name->c_str() : nullptr; }

private:
    std::optional<std::wstring> Name;
};

} // namespace lindavo
