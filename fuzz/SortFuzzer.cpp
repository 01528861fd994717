// Read -> sort -> write on arbitrary UTF-16 text (any code units, lone
// surrogates and stray CR/LF included). The output must hold exactly the
// input's lines, in non-decreasing order, each followed by CR LF.
#include "LineText.h"
#include "LineTextTesting.h"
#include "TStringList.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

void Check(bool Condition)
{
    if (!Condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    static const lindavo::LineCollation French("fr_FR");
    static const lindavo::LineCollation Root("root");

    if (Size == 0)
        return 0;
    // The first byte picks the locale; the rest is UTF-16LE text.
    const lindavo::LineCollation& Collation = Data[0] % 2 ? French : Root;
    std::u16string Text;
    for (std::size_t I = 1; I + 1 < Size; I += 2)
        Text += static_cast<char16_t>(Data[I] | (Data[I + 1] << 8));

    const std::u16string Sorted = lindavo::SortedText(Text, Collation);

    Check(Sorted.empty() || Sorted.ends_with(u"\r\n"));
    std::vector<std::u16string_view> In = lindavo::ReadLines(Text);
    std::vector<std::u16string_view> Out = lindavo::ReadLines(Sorted);
    // Text's lines hold no CR or LF, so reading the output splits exactly
    // at the CR LF written after each line.
    for (std::size_t I = 1; I < Out.size(); ++I)
        Check(Collation.ReferenceCompare(Out[I - 1], Out[I]) <= 0);
    std::sort(In.begin(), In.end());
    std::sort(Out.begin(), Out.end());
    Check(In == Out);
    return 0;
}
