/*
 * Converts between UTF-16 and UTF-8 with the sorting core's codecs; FromUtf8 turns to the system's
 * converter whenever the core's decoder returns true.
 */
#include "WideText.h"

#include "SortFilterUtf8.h"
#include "PlatformTexts.h"
#include "WinApi.h"

#include <climits>
#include <stdexcept>

std::string ToUtf8(std::wstring_view Text)
{
    std::string Utf8;
    Utf8.reserve(Text.size());
    lindavo::AppendUtf8(AsUtf16(Text), Utf8, lindavo::SurrogateForms::Kept);
    return Utf8;
}

std::wstring FromUtf8(std::string_view Text)
{
    std::u16string Wide;
    Wide.reserve(Text.size());
    if (!lindavo::AppendDecodedUtf8(Text, Wide, lindavo::SurrogateForms::Kept))
        return std::wstring(AsWide(Wide));
    // The system call takes an int length, so longer texts are refused.
    if (Text.size() > INT_MAX)
        throw std::length_error(lindavo::PlatformTexts::TooLongForTheSystem);
    const int Length = static_cast<int>(Text.size());
    // Sizes first with no buffer, then fills the string.
    const int Size = MultiByteToWideChar(CP_UTF8, 0, Text.data(), Length, nullptr, 0);
    std::wstring Result(static_cast<std::size_t>(Size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, Text.data(), Length, Result.data(), Size);
    return Result;
}
