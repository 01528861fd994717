/*
 * Fills in the first "%s" of a platform text; a text without one comes back unchanged, and any
 * later mark stays.
 */
#include "PlatformTexts.h"

namespace lindavo::PlatformTexts {

std::wstring Format(std::wstring_view Text, std::wstring_view Argument)
{
    std::wstring Result(Text);
    const std::size_t Mark = Result.find(L"%s");
    if (Mark != std::wstring::npos)
        Result.replace(Mark, 2, Argument);
    return Result;
}

} // namespace lindavo::PlatformTexts
