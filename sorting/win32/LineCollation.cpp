/*
 * Orders lines by the system's case-insensitive comparison for the user's default locale, in one
 * of two ways: Compare asks the system directly, while AppendKey appends byte keys to one shared
 * buffer and CompareKeys orders those keys by their bytes alone, so a key built once needs no
 * further call to the system.
 */
#include "LineCollation.h"

#include <windows.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <stdexcept>

namespace lindavo {

namespace {

int Length(std::u16string_view Text)
{
    // The system takes lengths as int, so a longer view cannot be passed and is refused instead.
    if (Text.size() > static_cast<std::size_t>(INT_MAX))
        throw std::length_error("Ligne trop longue pour être comparée");
    return static_cast<int>(Text.size());
}

const wchar_t* Wide(std::u16string_view Text)
{
    // Both character types are 16 bits wide on Windows, so the UTF-16 text is passed as it is.
    return reinterpret_cast<const wchar_t*>(Text.data());
}

} // namespace

void LineCollation::CloseCollator::operator()(UCollator*) const {}

LineCollation::LineCollation(const std::string&) {}

LineCollation::LineCollation(const LineCollation&) {}

LineCollation::~LineCollation() = default;

const LineCollation& LineCollation::User()
{
    static const LineCollation Instance("");
    return Instance;
}

int LineCollation::Compare(std::u16string_view S1, std::u16string_view S2) const
{
    const int Result = CompareStringW(LOCALE_USER_DEFAULT, NORM_IGNORECASE, Wide(S1), Length(S1), Wide(S2), Length(S2));
    if (Result == 0)
        throw std::runtime_error("CompareStringW");
    // The system answers 1, 2 or 3 for less, equal and greater; subtracting 2 gives -1, 0 or 1.
    return Result - 2;
}

std::size_t LineCollation::AppendKey(std::u16string_view Line, std::vector<std::uint8_t>& Keys) const
{
    if (Line.empty())
        return 0;
    const DWORD Flags = LCMAP_SORTKEY | NORM_IGNORECASE;
    const int Size = LCMapStringW(LOCALE_USER_DEFAULT, Flags, Wide(Line), Length(Line), nullptr, 0);
    if (Size <= 0)
        throw std::runtime_error("LCMapStringW");
    const std::size_t Start = Keys.size();
    Keys.resize(Start + static_cast<std::size_t>(Size));
    LCMapStringW(LOCALE_USER_DEFAULT, Flags, Wide(Line), Length(Line),
                 reinterpret_cast<wchar_t*>(Keys.data() + Start), Size);
    return static_cast<std::size_t>(Size);
}

int LineCollation::CompareKeys(const std::uint8_t* Key1, std::size_t Length1,
                               const std::uint8_t* Key2, std::size_t Length2)
{
    const int Result = std::memcmp(Key1, Key2, std::min(Length1, Length2));
    if (Result != 0)
        return Result < 0 ? -1 : 1;
    // When one key is a prefix of the other, the shorter key orders first.
    return Length1 < Length2 ? -1 : (Length1 > Length2 ? 1 : 0);
}

} // namespace lindavo
