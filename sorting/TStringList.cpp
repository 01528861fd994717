#include "TStringList.h"

#include <stdexcept>
#include <utility>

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
    return Entries.size();
}

std::u16string_view TStringList::Get(std::size_t Index) const
{
    const Entry& E = Entries.at(Index);
    return std::u16string_view(Chars).substr(E.Offset, E.Length);
}

TObject* TStringList::GetObject(std::size_t Index) const
{
    return Entries.at(Index).Object;
}

void TStringList::Assign(const TStrings& Source)
{
    if (&Source == this)
        return;
    Clear();
    const std::size_t N = Source.Count();
    Entries.reserve(N);
    for (std::size_t I = 0; I < N; ++I)
        Add(Source.Get(I), Source.GetObject(I));
}

void TStringList::Add(std::u16string_view Line, TObject* Object)
{
    Entries.push_back({Chars.size(), Line.size(), Object, 0, 0});
    Chars.append(Line);
}

void TStringList::Clear()
{
    Chars.clear();
    Entries.clear();
    Keys.clear();
}

void TStringList::Sort()
{
    if (Count() < 2)
        return;
    ComputeKeys();
    CustomSort(&CompareKeysAt);
    Keys.clear();
    Keys.shrink_to_fit();
}

int TStringList::CompareStrings(std::u16string_view S1, std::u16string_view S2) const
{
    return Collation->Compare(S1, S2);
}

void TStringList::ExchangeItems(std::size_t I, std::size_t J)
{
    std::swap(Entries.at(I), Entries.at(J));
}

// Each line's key once, so that ordering compares bytes and never asks the
// collator again; the keys compare exactly as CompareStrings does.
void TStringList::ComputeKeys()
{
    Keys.clear();
    Keys.reserve(Chars.size() * 2 + Entries.size() * 4);
    for (Entry& E : Entries) {
        E.KeyOffset = Keys.size();
        E.KeyLength = Collation->AppendKey(std::u16string_view(Chars).substr(E.Offset, E.Length), Keys);
    }
}

int TStringList::CompareKeysAt(const TStringList& List, std::size_t Index1, std::size_t Index2)
{
    const Entry& A = List.Entries[Index1];
    const Entry& B = List.Entries[Index2];
    const std::uint8_t* Base = List.Keys.data();
    return lindavo::LineCollation::CompareKeys(Base + A.KeyOffset, A.KeyLength, Base + B.KeyOffset, B.KeyLength);
}
