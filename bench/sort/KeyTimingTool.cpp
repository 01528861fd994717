// Makes the sort key of every line of the French word list, once per run, with
// the key builder or with the collation Trier uses on this system, so that
// hyperfine can time the two side by side (key-building.sh).
//   lindavo_key_timing builder|collation [word list]
#include "LineCollation.h"
#include "SortKeyBuilder.h"
#include "WordLists.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

int main(int Argc, char** Argv)
{
    const std::string_view Mode = Argc >= 2 ? Argv[1] : "";
    if (Mode != "builder" && Mode != "collation") {
        std::fputs("usage: lindavo_key_timing builder|collation [word list]\n", stderr);
        return 2;
    }
    const std::u16string Text = lindavo::testing::ReadUtf8File(Argc >= 3 ? Argv[2] : "/usr/share/dict/french");
    const lindavo::SortKeyBuilder Builder("fr-FR");
    const lindavo::LineCollation Collation(std::string("fr_FR"));
    std::vector<std::uint8_t> Keys;
    std::size_t Lines = 0;
    for (std::size_t Start = 0; Start < Text.size();) {
        std::size_t End = Text.find(u'\n', Start);
        if (End == std::u16string::npos)
            End = Text.size();
        const std::u16string_view Line(Text.data() + Start, End - Start);
        if (Mode == "builder")
            Builder.Append(Line, Keys);
        else
            Collation.AppendKey(Line, Keys);
        ++Lines;
        Start = End + 1;
    }
    std::printf("%zu lines, %zu key bytes\n", Lines, Keys.size());
    return 0;
}
