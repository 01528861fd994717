#include "TStringList.h"

#include "CoreTexts.h"
#include "LineText.h"
#include "SortFilterUtf8.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <stdexcept>
#include <thread>
#include <utility>

namespace {

using lindavo::SurrogateForms;

constexpr std::size_t MaxBytes = std::numeric_limits<std::uint32_t>::max();
// The written lines go to the writer's sink in pieces of about this size, a
// longer line alone: one call for many short lines.
constexpr std::size_t WrittenPiece = std::size_t{64} << 10;

// Whether any of the eight bytes of Word is Byte.
bool HoldsByte(std::uint64_t Word, unsigned char Byte)
{
    constexpr std::uint64_t Ones = 0x0101010101010101;
    constexpr std::uint64_t Highs = 0x8080808080808080;
    const std::uint64_t Zeroed = Word ^ (Ones * Byte);
    return ((Zeroed - Ones) & ~Zeroed & Highs) != 0;
}

// Where the line starting at Start ends: at the next line break, or at the
// end of Text. Lines are short as a rule: eight bytes are looked at in one
// step, then the last few one by one, rather than searching for either
// break character.
std::size_t LineEnd(std::string_view Text, std::size_t Start)
{
    std::size_t End = Start;
    std::uint64_t Word = 0;
    while (Text.size() - End >= sizeof Word) {
        std::memcpy(&Word, Text.data() + End, sizeof Word);
        if (HoldsByte(Word, '\r') || HoldsByte(Word, '\n'))
            break;
        End += sizeof Word;
    }
    while (End < Text.size() && Text[End] != '\r' && Text[End] != '\n')
        ++End;
    return End;
}

} // namespace

TStringList::TStringList()
    : TStringList(lindavo::LineCollation::User())
{
}

TStringList::TStringList(const lindavo::LineCollation& Collation)
    : Collation(&Collation)
{
}

std::size_t TStringList::Count() const
{
    return Starts.size();
}

std::string_view TStringList::Get(std::size_t Index) const
{
    const std::size_t Start = Starts.at(Index);
    return Text.substr(Start, LineEnd(Text, Start) - Start);
}

void TStringList::Assign(const TStrings& Lines)
{
    const std::string_view Held = Lines.Text();
    if (SetTextView(Held))
        SetText(lindavo::WellFormedUtf8(Held, SurrogateForms::Kept));
}

void TStringList::AssignTo(TStrings& Lines) const
{
    const std::string_view Current = Lines.Text();
    if (WrittenAs(Current))
        return;
    const bool ReadInPlace = !Text.empty() && Text.data() == Current.data() && Text.size() == Current.size();
    std::size_t Bytes = 0;
    for (std::size_t I = 0, N = Count(); I < N; ++I)
        Bytes += Get(I).size() + 2;
    Lines.SetText(Bytes, [this, ReadInPlace](std::string_view Held, const TextSink& Out) {
        const std::string_view From = ReadInPlace ? Held : Text;
        std::string Piece;
        Piece.reserve(WrittenPiece);
        for (const std::uint32_t Start : Starts) {
            const std::string_view Line = From.substr(Start, LineEnd(From, Start) - Start);
            if (Piece.size() + Line.size() + 2 > WrittenPiece && !Piece.empty()) {
                Out(Piece);
                Piece.clear();
            }
            if (Line.size() + 2 > WrittenPiece) {
                Out(Line);
                Out("\r\n");
                continue;
            }
            Piece.append(Line);
            Piece.append("\r\n");
        }
        if (!Piece.empty())
            Out(Piece);
    });
}

bool TStringList::WrittenAs(std::string_view Written) const
{
    std::size_t At = 0;
    for (std::size_t I = 0, N = Count(); I < N; ++I) {
        const std::string_view Line = Get(I);
        if (Written.size() - At < Line.size() + 2 || Written.substr(At, Line.size()) != Line
            || Written.substr(At + Line.size(), 2) != "\r\n")
            return false;
        At += Line.size() + 2;
    }
    return At == Written.size();
}

void TStringList::Add(std::string_view Line)
{
    if (LineEnd(Line, 0) != Line.size())
        throw std::invalid_argument(lindavo::CoreTexts::BreakInLine);
    if (lindavo::FirstInvalidUtf8(Line, SurrogateForms::Kept))
        throw std::invalid_argument(lindavo::CoreTexts::BadUtf8);
    Own();
    if (Line.size() >= MaxBytes - Chars.size())
        throw std::length_error(lindavo::CoreTexts::TextTooLong);
    const std::size_t Start = Chars.size();
    Chars.append(Line);
    Chars += '\n';
    Text = Chars;
    Starts.push_back(static_cast<std::uint32_t>(Start));
}

std::optional<std::size_t> TStringList::SetText(std::string NewText, SurrogateForms Forms)
{
    Clear();
    Chars = std::move(NewText);
    Text = Chars;
    return ReadText(Forms);
}

std::optional<std::size_t> TStringList::SetTextView(std::string_view NewText, SurrogateForms Forms)
{
    Clear();
    Text = NewText;
    return ReadText(Forms);
}

std::optional<std::size_t> TStringList::ReadText(SurrogateForms Forms)
{
    if (Text.size() > MaxBytes) {
        Clear();
        throw std::length_error(lindavo::CoreTexts::TextTooLong);
    }
    // Line breaks are ASCII, so the text is checked whole: the first bad
    // byte is where a line-by-line check would find it.
    if (const std::optional<std::size_t> InvalidAt = lindavo::FirstInvalidUtf8(Text, Forms)) {
        Clear();
        return InvalidAt;
    }
    std::size_t Lines = 0;
    lindavo::ForEachLine(Text, [&](std::size_t, std::size_t) { ++Lines; });
    Starts.reserve(Lines);
    lindavo::ForEachLine(
        Text, [&](std::size_t Offset, std::size_t) { Starts.push_back(static_cast<std::uint32_t>(Offset)); });
    return std::nullopt;
}

void TStringList::Own()
{
    if (Text.data() != Chars.data() || Text.size() != Chars.size())
        Chars.assign(Text);
    // The last line may end where the text does.
    if (!Chars.empty() && Chars.back() != '\n' && Chars.back() != '\r')
        Chars += '\n';
    Text = Chars;
}

void TStringList::Reserve(std::size_t LineCount, std::size_t ByteCount)
{
    Own();
    Starts.reserve(Starts.size() + LineCount);
    Chars.reserve(Chars.size() + ByteCount + LineCount);
    Text = Chars;
}

void TStringList::Clear()
{
    Text = {};
    std::string().swap(Chars);
    lindavo::LargeVector<std::uint32_t>().swap(Starts);
}

void TStringList::Sort()
{
    if (Count() < 2)
        return;
    // The keys live only while sorting, also when sorting fails. A line is
    // decoded just before its key is made, and used before its thread
    // decodes another.
    lindavo::SortKeys SortingKeys(
        Count(), [this](std::size_t I) { return lindavo::DecodedLine(Get(I)); }, *Collation);
    Keys = &SortingKeys;
    struct Detach {
        TStringList& List;
        ~Detach() { List.Keys = nullptr; }
    } DetachKeys{*this};
    // Comparing keys only reads them: parts of a long list are ordered on
    // all cores.
    const unsigned Helpers = std::max(1U, std::thread::hardware_concurrency()) - 1;
    CustomSort([](const TStringList& List, std::size_t I, std::size_t J) { return List.Keys->Compare(I, J); }, Helpers);
}

int TStringList::CompareStrings(std::string_view S1, std::string_view S2) const
{
    const std::u16string First(lindavo::DecodedLine(S1));
    return Collation->ReferenceCompare(First, lindavo::DecodedLine(S2));
}

void TStringList::ExchangeItems(std::size_t I, std::size_t J)
{
    std::swap(Starts.at(I), Starts.at(J));
    if (Keys)
        Keys->Exchange(I, J);
}
