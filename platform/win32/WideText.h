#pragma once

#include <string>
#include <string_view>

// Windows' wchar_t is a UTF-16 code unit, the sorting core's char16_t too:
// the same text seen through either type, without copying.
inline std::u16string_view AsUtf16(std::wstring_view Text)
{
    static_assert(sizeof(wchar_t) == sizeof(char16_t));
    return {reinterpret_cast<const char16_t*>(Text.data()), Text.size()};
}

inline std::wstring_view AsWide(std::u16string_view Text)
{
    return {reinterpret_cast<const wchar_t*>(Text.data()), Text.size()};
}

// UTF-16 to UTF-8, as the window's code sees text: a lone surrogate, which
// the edit control can hold, is kept in its 3-byte form.
std::string ToUtf8(std::wstring_view Text);
// UTF-8 to UTF-16, a surrogate's 3-byte form back to that code unit;
// invalid sequences become U+FFFD.
std::wstring FromUtf8(std::string_view Text);
