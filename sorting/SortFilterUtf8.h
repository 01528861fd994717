#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace lindavo {

// UTF-8 decoded to UTF-16, or the offset (from 0) of the first byte that
// does not start a well-formed sequence: stray continuation bytes, overlong
// forms, surrogates, values above U+10FFFF and cut-off sequences are refused.
struct Utf8Decoded {
    std::u16string Text;
    std::optional<std::size_t> InvalidAt;
};

Utf8Decoded DecodeUtf8(std::string_view Bytes);

// Appends Text as UTF-8. Text holds whole surrogate pairs (it came from
// DecodeUtf8); a lone surrogate is refused with std::invalid_argument.
void AppendUtf8(std::u16string_view Text, std::string& Out);

} // namespace lindavo
