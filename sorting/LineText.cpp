#include "LineText.h"

#include "TStringList.h"

namespace lindavo {

std::vector<std::u16string_view> ReadLines(std::u16string_view Text)
{
    std::vector<std::u16string_view> Lines;
    ForEachLine(Text, [&](std::size_t Offset, std::size_t Length) { Lines.push_back(Text.substr(Offset, Length)); });
    return Lines;
}

void AddLines(TStringList& List, std::u16string_view Text)
{
    std::size_t Count = 0;
    ForEachLine(Text, [&](std::size_t, std::size_t) { ++Count; });
    List.Reserve(Count, Text.size());
    ForEachLine(Text, [&](std::size_t Offset, std::size_t Length) { List.Add(Text.substr(Offset, Length)); });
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

} // namespace lindavo
