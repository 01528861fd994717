#include "LineText.h"

#include "TStringList.h"

namespace lindavo {

std::vector<std::u16string_view> ReadLines(std::u16string_view Text)
{
    std::vector<std::u16string_view> Lines;
    std::size_t Start = 0;
    std::size_t Position = 0;
    while (Position < Text.size()) {
        const char16_t C = Text[Position];
        if (C != u'\r' && C != u'\n') {
            ++Position;
            continue;
        }
        Lines.push_back(Text.substr(Start, Position - Start));
        // CR LF is one break; a lone CR or a lone LF is one break too.
        Position += (C == u'\r' && Position + 1 < Text.size() && Text[Position + 1] == u'\n') ? 2 : 1;
        Start = Position;
    }
    if (Start < Text.size())
        Lines.push_back(Text.substr(Start));
    return Lines;
}

void AddLines(TStringList& List, std::u16string_view Text)
{
    const std::vector<std::u16string_view> Lines = ReadLines(Text);
    List.Reserve(Lines.size(), Text.size());
    for (std::u16string_view Line : Lines)
        List.Add(Line);
}

std::u16string WriteLines(const TStrings& Lines)
{
    const std::size_t N = Lines.Count();
    std::size_t Size = 2 * N;
    for (std::size_t I = 0; I < N; ++I)
        Size += Lines.Get(I).size();
    std::u16string Text;
    Text.reserve(Size);
    for (std::size_t I = 0; I < N; ++I) {
        Text += Lines.Get(I);
        Text += u"\r\n";
    }
    return Text;
}

std::u16string SortedText(std::u16string_view Text, const LineCollation& Collation)
{
    TStringList List(Collation);
    AddLines(List, Text);
    List.Sort();
    return WriteLines(List);
}

std::u16string SortedText(std::u16string_view Text)
{
    return SortedText(Text, LineCollation::User());
}

} // namespace lindavo
