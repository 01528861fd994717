#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

class TStringList;

namespace lindavo {

// UTF-8 decoded to UTF-16, or the offset (from 0) of the first byte that
// does not start a well-formed sequence: stray continuation bytes, overlong
// forms, surrogates, values above U+10FFFF and cut-off sequences are refused.
struct Utf8Decoded {
    std::u16string Text;
    std::optional<std::size_t> InvalidAt;
};

Utf8Decoded DecodeUtf8(std::string_view Bytes);

// Appends Bytes decoded to Out; on invalid input leaves Out as it was and
// returns the offset in Bytes of the first bad byte.
std::optional<std::size_t> AppendDecodedUtf8(std::string_view Bytes, std::u16string& Out);

// Appends the lines of the UTF-8 text Bytes (cut as the editing area cuts
// them) to List, each decoded straight into the list; the text is never held
// in UTF-16 as a whole. On invalid input List is left empty and the offset of
// the first bad byte is returned.
std::optional<std::size_t> AddUtf8Lines(TStringList& List, std::string_view Bytes);

// Appends Text as UTF-8. Text holds whole surrogate pairs (it came from
// DecodeUtf8); a lone surrogate is refused with std::invalid_argument.
void AppendUtf8(std::u16string_view Text, std::string& Out);

} // namespace lindavo
