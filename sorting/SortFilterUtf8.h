#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace lindavo {

// How the 3-byte form of a UTF-16 surrogate (ED A0 80 to ED BF BF) is
// taken: refused, as UTF-8 requires, or kept as that one code unit. The line
// list holds a lone surrogate of a UTF-16 text (an editing area may hold
// one) in that form, so that it comes back unchanged.
enum class SurrogateForms { Refused, Kept };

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
std::optional<std::size_t> AppendDecodedUtf8(std::string_view Bytes, std::u16string& Out,
                                             SurrogateForms Forms = SurrogateForms::Refused);

// Decodes Bytes, which must be well-formed UTF-8 (either form of
// surrogates), such as a line list's, without checking them, to Out, which
// has room for Utf16Length(Bytes) code units; returns where the text ends.
char16_t* DecodeWellFormedUtf8(std::string_view Bytes, char16_t* Out);

// A line list's line (well-formed, either form of surrogates) decoded into a
// buffer of the calling thread's that the next call on that thread reuses.
std::u16string_view DecodedLine(std::string_view Line);

// The offset of the first byte of Bytes that is not well-formed UTF-8, or
// nothing; nothing is decoded.
std::optional<std::size_t> FirstInvalidUtf8(std::string_view Bytes, SurrogateForms Forms = SurrogateForms::Refused);

// Bytes with each byte that does not start a well-formed sequence replaced
// by U+FFFD: the text as an editor shows bytes that are not UTF-8.
std::string WellFormedUtf8(std::string_view Bytes, SurrogateForms Forms);

// The UTF-16 length of Bytes, which are well-formed (either form of
// surrogates).
std::size_t Utf16Length(std::string_view Bytes);

// Appends Text as UTF-8. A lone surrogate is refused with
// std::invalid_argument, or kept in its 3-byte form.
void AppendUtf8(std::u16string_view Text, std::string& Out, SurrogateForms Forms = SurrogateForms::Refused);

} // namespace lindavo
