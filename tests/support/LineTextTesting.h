#pragma once

#include "LineCollation.h"

#include <string>
#include <string_view>
#include <vector>

class TStringList;

// The line rules applied to whole texts in UTF-16, as the tests, fuzzers and
// benchmarks state their cases.
namespace lindavo {

// The lines of Text by the editing area's rule. The views point into Text.
std::vector<std::u16string_view> ReadLines(std::u16string_view Text);

// Makes the lines of Text, by that rule, the whole of List.
void SetLines(TStringList& List, std::u16string_view Text);

// Every line of Lines, in order, each followed by CR LF.
std::u16string WriteLines(const TStringList& Lines);

// Read, order and write back: the text the "Trier" command leaves behind.
std::u16string SortedText(std::u16string_view Text, const LineCollation& Collation);

} // namespace lindavo
