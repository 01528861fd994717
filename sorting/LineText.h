#pragma once

#include "LineCollation.h"
#include "TStrings.h"

#include <string>
#include <string_view>
#include <vector>

class TStringList;

namespace lindavo {

// The lines of a text, as the editing area shows them: a line ends at CR LF,
// at a lone CR or at a lone LF. A final empty piece (empty text, or text that
// ends with a line break) is not a line. The views point into Text.
std::vector<std::u16string_view> ReadLines(std::u16string_view Text);

// Appends the lines of Text, by the rule above, to List.
void AddLines(TStringList& List, std::u16string_view Text);

// Every line of Lines, in order, each followed by CR LF.
std::u16string WriteLines(const TStrings& Lines);

// Read, order and write back: the text the "Trier" command leaves behind.
std::u16string SortedText(std::u16string_view Text);
std::u16string SortedText(std::u16string_view Text, const LineCollation& Collation);

} // namespace lindavo
