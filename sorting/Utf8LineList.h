#pragma once

#include "LineCollation.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace lindavo {

// The lines of a UTF-8 text ordered as a TStringList orders them (the same
// procedure, the same keys, so the same result to the byte), without a
// UTF-16 copy of the text: each line is where it starts in the text, 4
// bytes (it ends at the next line break, as no line holds one), decoded
// only while its key is made. What the command-line filter sorts,
// where the text would otherwise be held twice. The text must outlive the
// list.
class Utf8LineList {
public:
    // Orders lines with Collation, which must outlive the list.
    explicit Utf8LineList(const LineCollation& Collation = LineCollation::User());

    // Takes the lines of Text, cut as the editing area cuts them. On text
    // that is not well-formed UTF-8 the list stays empty and the offset of
    // the first bad byte is returned.
    std::optional<std::size_t> Read(std::string_view Text);

    std::size_t Count() const { return Starts.size(); }
    // The line at Index, in UTF-8, without its line break.
    std::string_view Get(std::size_t Index) const;

    void Sort();

private:
    const LineCollation* Collation;
    std::string_view Text;
    std::vector<std::uint32_t> Starts;
};

} // namespace lindavo
