/*
 * Carries whole texts between UTF-16 and the list: SetLines encodes the text as UTF-8 for
 * TStringList, WriteLines brings the list's text back through an EditorText and decodes it, and
 * SortedText chains the two around Sort.
 */
#include "LineTextTesting.h"

#include "EditorText.h"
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

std::u16string WriteLines(const TStringList& Lines)
{
    EditorText Written;
    Lines.AssignTo(Written);
    // The string is sized to the decoded length first, so the decoder writes straight into it.
    std::u16string Text(Utf16Length(Written.Text()), u'\0');
    DecodeWellFormedUtf8(Written.Text(), Text.data());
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
