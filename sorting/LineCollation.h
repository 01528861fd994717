#pragma once

#include "PlatformCollator.h"

#include <concepts>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace lindavo {

// The alphabetical order of lines for one locale, as the platform's comparison
// gives it: letter case ignored; accents, width and kana type counting (accents
// compared from the end of the word in French); punctuation, symbols and spaces
// in the platform's order, before the digits; hyphens and apostrophes ignored
// except to break a tie at the very end, where the line without them comes
// first, then the line whose first mark stands later.
//
// Sort keys make that order cheap to apply many times: comparing two keys
// byte by byte (shorter first when one is a prefix) gives exactly Compare.
class LineCollation {
public:
    // Opens the order the arguments name in the platform collator's terms.
    template <class... Arguments>
        requires std::constructible_from<PlatformCollator, Arguments...>
    explicit LineCollation(Arguments&&... Names)
        : Collator(std::forward<Arguments>(Names)...)
    {
    }
    // A collator of its own with the same order, for use on another thread.
    LineCollation(const LineCollation& Other) = default;
    LineCollation& operator=(const LineCollation&) = delete;
    LineCollation(LineCollation&&) noexcept = default;

    // The order of the user's locale; opened once.
    static const LineCollation& User();

    // −1, 0 or +1 as S1 orders before, with or after S2: the platform's
    // comparison itself, line by line. Trier compares sort keys instead
    // (SortKeys); this is the reference the keys are tested against, and the
    // list's CompareStrings.
    int ReferenceCompare(std::u16string_view S1, std::u16string_view S2) const;

    // Appends the sort key of Line to Keys; returns the key's length.
    std::size_t AppendKey(std::u16string_view Line, std::vector<std::uint8_t>& Keys) const;

    // −1, 0 or +1 for two keys from AppendKey.
    static int CompareKeys(const std::uint8_t* Key1, std::size_t Length1, const std::uint8_t* Key2,
                           std::size_t Length2);

private:
    PlatformCollator Collator;
};

} // namespace lindavo
