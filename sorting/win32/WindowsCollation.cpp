#include "LineCollation.h"

#include "CoreTexts.h"

#include "PackedSortKey.h"
#include "SystemError.h"

#include <windows.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <stdexcept>
#include <string>

namespace lindavo {

namespace {

// Case is all the system's comparison is told to ignore; no string-sort flag,
// so its word sort applies (hyphens and apostrophes weigh little).
constexpr DWORD Flags = NORM_IGNORECASE;

int SystemLength(std::u16string_view Line)
{
    if (Line.size() > static_cast<std::size_t>(INT_MAX))
        throw std::length_error(CoreTexts::LineTooLong);
    return static_cast<int>(Line.size());
}

// The system refuses a null pointer even for an empty line.
const wchar_t* SystemText(std::u16string_view Line)
{
    return Line.empty() ? L"" : reinterpret_cast<const wchar_t*>(Line.data());
}

} // namespace

const LineCollation& LineCollation::User()
{
    static const LineCollation Instance;
    return Instance;
}

int LineCollation::ReferenceCompare(std::u16string_view S1, std::u16string_view S2) const
{
    const int Result = CompareStringEx(Collator.LocaleName(), Flags, SystemText(S1), SystemLength(S1), SystemText(S2),
                                       SystemLength(S2), nullptr, nullptr, 0);
    if (Result == 0)
        throw std::runtime_error(CoreTexts::CompareFailed + LastErrorText());
    return Result - 2;
}

std::size_t LineCollation::AppendKey(std::u16string_view Line, std::vector<std::uint8_t>& Keys) const
{
    // The system takes no empty source with a length; as a terminated
    // string the empty line gets the key that orders it as CompareStringW does.
    const int Length = Line.empty() ? -1 : SystemLength(Line);
    const wchar_t* Source = SystemText(Line);
    const std::size_t Start = Keys.size();
    // Most keys fit in this guess; a longer one is asked for at its size.
    std::size_t Room = std::min<std::size_t>(6 * Line.size() + 16, INT_MAX);
    Keys.resize(Start + Room);
    int Written =
        LCMapStringEx(Collator.LocaleName(), LCMAP_SORTKEY | Flags, Source, Length,
                      reinterpret_cast<wchar_t*>(Keys.data() + Start), static_cast<int>(Room), nullptr, nullptr, 0);
    if (Written == 0 && GetLastError() == ERROR_INSUFFICIENT_BUFFER) {
        const int Needed = LCMapStringEx(Collator.LocaleName(), LCMAP_SORTKEY | Flags, Source, Length, nullptr, 0,
                                         nullptr, nullptr, 0);
        if (Needed > 0) {
            Room = static_cast<std::size_t>(Needed);
            Keys.resize(Start + Room);
            Written = LCMapStringEx(Collator.LocaleName(), LCMAP_SORTKEY | Flags, Source, Length,
                                    reinterpret_cast<wchar_t*>(Keys.data() + Start), Needed, nullptr, nullptr, 0);
        }
    }
    if (Written <= 0) {
        const std::string Reason = LastErrorText();
        Keys.resize(Start);
        throw std::runtime_error(CoreTexts::KeyFailed + std::string(" : ") + Reason);
    }
    // Packed after the system's key, then moved to its place.
    const auto SystemKeyLength = static_cast<std::size_t>(Written);
    Keys.resize(Start + 3 * SystemKeyLength);
    std::uint8_t* const SystemKey = Keys.data() + Start;
    const std::size_t KeyLength = PackSortKey(SystemKey, SystemKeyLength, SystemKey + SystemKeyLength);
    std::memmove(SystemKey, SystemKey + SystemKeyLength, KeyLength);
    Keys.resize(Start + KeyLength);
    return KeyLength;
}

} // namespace lindavo
