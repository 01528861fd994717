#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct UCollator;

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
    // IcuLocale is an ICU locale id such as "fr_FR" or "root".
    explicit LineCollation(const std::string& IcuLocale);
    // A collator of its own with the same order, for use on another thread.
    LineCollation(const LineCollation& Other);
    LineCollation& operator=(const LineCollation&) = delete;
    LineCollation(LineCollation&&) noexcept = default;
    ~LineCollation();

    // The order of the user's locale (LC_ALL, LC_COLLATE, LANG); opened once.
    static const LineCollation& User();

    // −1, 0 or +1 as S1 orders before, with or after S2.
    int Compare(std::u16string_view S1, std::u16string_view S2) const;

    // Appends the sort key of Line to Keys; returns the key's length.
    std::size_t AppendKey(std::u16string_view Line, std::vector<std::uint8_t>& Keys) const;

    // −1, 0 or +1 for two keys from AppendKey.
    static int CompareKeys(const std::uint8_t* Key1, std::size_t Length1,
                           const std::uint8_t* Key2, std::size_t Length2);

private:
    struct CloseCollator {
        void operator()(UCollator* Collator) const;
    };
    static const UCollator* Root();
    std::unique_ptr<UCollator, CloseCollator> Collator;
};

} // namespace lindavo
