#include "WideText.h"

#include "WinApi.h"

#include <climits>
#include <stdexcept>

std::string ToUtf8(std::wstring_view Text)
{
    if (Text.empty())
        return {};
    if (Text.size() > INT_MAX)
        throw std::length_error("texte trop long");
    const int Length = static_cast<int>(Text.size());
    const int Size = WideCharToMultiByte(CP_UTF8, 0, Text.data(), Length, nullptr, 0, nullptr, nullptr);
    std::string Result(static_cast<std::size_t>(Size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, Text.data(), Length, Result.data(), Size, nullptr, nullptr);
    return Result;
}

std::wstring FromUtf8(std::string_view Text)
{
    if (Text.empty())
        return {};
    if (Text.size() > INT_MAX)
        throw std::length_error("texte trop long");
    const int Length = static_cast<int>(Text.size());
    const int Size = MultiByteToWideChar(CP_UTF8, 0, Text.data(), Length, nullptr, 0);
    std::wstring Result(static_cast<std::size_t>(Size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, Text.data(), Length, Result.data(), Size);
    return Result;
}
