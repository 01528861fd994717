#include "LineText.h"

#include "SortFilterUtf8.h"
#include "TStringList.h"

namespace lindavo {

std::vector<std::u16string_view> ReadLines(std::u16string_view Text)
{
    std::vector<std::u16string_view> Lines;
    ForEachLine(Text, [&](std::size_t Offset, std::size_t Length) { Lines.push_back(Text.substr(Offset, Length)); });
    return Lines;
}

void SetLines(TStringList& List, std::u16string_view Text)
{
    std::string Bytes;
    AppendUtf8(Text, Bytes, SurrogateForms::Kept);
    List.SetText(std::move(Bytes));
}

std::size_t WrittenLength(const TStrings& Lines)
{
    const std::size_t N = Lines.Count();
    std::size_t Length = 2 * N;
    for (std::size_t I = 0; I < N; ++I)
        Length += Utf16Length(Lines.Get(I));
    return Length;
}

void WriteLinesTo(const TStrings& Lines, char16_t* Out)
{
    for (std::size_t I = 0, N = Lines.Count(); I < N; ++I) {
        Out = DecodeWellFormedUtf8(Lines.Get(I), Out);
        *Out++ = u'\r';
        *Out++ = u'\n';
    }
}

std::u16string WriteLines(const TStrings& Lines)
{
    std::u16string Text(WrittenLength(Lines), u'\0');
    WriteLinesTo(Lines, Text.data());
    return Text;
}

std::u16string SortedText(std::u16string_view Text, const LineCollation& Collation)
{
    TStringList List(Collation);
    SetLines(List, Text);
    List.Sort();
    return WriteLines(List);
}

} // namespace lindavo
