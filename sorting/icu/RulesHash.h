#pragma once

#include <cstdint>
#include <string_view>

namespace lindavo {

// FNV-1a over the UTF-16 units of a locale's own ICU rules: tells at run time
// whether a locale has the rules a language's tailoring was compiled with at
// build time.
constexpr std::uint64_t RulesHash(std::u16string_view Rules)
{
    std::uint64_t Hash = 0xCBF29CE484222325u;
    for (const char16_t C : Rules) {
        Hash ^= C;
        Hash *= 0x100000001B3u;
    }
    return Hash;
}

} // namespace lindavo
