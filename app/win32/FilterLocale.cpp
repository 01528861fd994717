#include "FilterSystem.h"

#include <windows.h>

namespace lindavo {

std::optional<LineCollation> OpenCollation(const LocaleName& Name)
{
    // The neutral order is the invariant locale's, named "".
    if (Name.Language.empty())
        return LineCollation(std::wstring());
    const std::string Tag = Name.Joined('-');
    // Letters, digits and hyphens: ASCII.
    const std::wstring WideTag(Tag.begin(), Tag.end());
    if (!IsValidLocaleName(WideTag.c_str()))
        return std::nullopt;
    return LineCollation(WideTag);
}

} // namespace lindavo
