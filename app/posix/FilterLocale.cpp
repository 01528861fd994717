#include "FilterSystem.h"

#include <unicode/uloc.h>

namespace lindavo {

namespace {

// Whether ICU knows the language of Id (it has likely script and region for
// it) and, when Id names one, the region.
bool Known(const std::string& Id, const LocaleName& Name)
{
    char Likely[ULOC_FULLNAME_CAPACITY] = {};
    UErrorCode Status = U_ZERO_ERROR;
    uloc_addLikelySubtags(Id.c_str(), Likely, sizeof Likely - 1, &Status);
    char Language[ULOC_LANG_CAPACITY] = {};
    char Script[ULOC_SCRIPT_CAPACITY] = {};
    uloc_getLanguage(Likely, Language, sizeof Language - 1, &Status);
    uloc_getScript(Likely, Script, sizeof Script - 1, &Status);
    if (U_FAILURE(Status) || Name.Language != Language || Script[0] == '\0')
        return false;
    const bool Numeric = !Name.Region.empty() && Name.Region[0] >= '0' && Name.Region[0] <= '9';
    return Name.Region.empty() || Numeric || uloc_getISO3Country(Id.c_str())[0] != '\0';
}

} // namespace

std::optional<LineCollation> OpenCollation(const LocaleName& Name)
{
    if (Name.Language.empty())
        return LineCollation(std::string("root"));
    const std::string Id = Name.Joined('_');
    if (!Known(Id, Name))
        return std::nullopt;
    return LineCollation(Id);
}

} // namespace lindavo
