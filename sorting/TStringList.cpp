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
    std::size_t CharCount = 0;
    for (std::size_t I = 0; I < N; ++I)
        CharCount += Source.Get(I).size();
    Reserve(N, CharCount);
    for (std::size_t I = 0; I < N; ++I)
        Add(Source.Get(I), Source.GetObject(I));
}

void TStringList::Add(std::u16string_view Line, TObject* Object)
{
    Entries.push_back({Chars.size(), Line.size(), Object});
    Chars.append(Line);
}

void TStringList::Reserve(std::size_t LineCount, std::size_t CharCount)
{
    Entries.reserve(Entries.size() + LineCount);
    Chars.reserve(Chars.size() + CharCount);
}

void TStringList::Clear()
{
    Chars.clear();
    Entries.clear();
}

void TStringList::Sort()
{
    if (Count() < 2)
        return;
    // The keys live only while sorting, also when sorting fails.
    struct KeysRelease {
        TStringList& List;
        ~KeysRelease()
        {
            std::vector<SortKey>().swap(List.SortKeys);
            std::vector<std::uint8_t>().swap(List.Keys);
        }
    } Release {*this};
    ComputeKeys();
    CustomSort([](const TStringList& List, std::size_t I, std::size_t J) { return List.CompareKeysAt(I, J); });
}

int TStringList::CompareStrings(std::u16string_view S1, std::u16string_view S2) const
{
    return Collation->Compare(S1, S2);
}

void TStringList::ExchangeItems(std::size_t I, std::size_t J)
{
    std::swap(Entries.at(I), Entries.at(J));
    if (!SortKeys.empty())
        std::swap(SortKeys[I], SortKeys[J]);
}

// Each line's key once, so that ordering compares bytes and never asks the
// collator again; the keys compare exactly as CompareStrings does.
void TStringList::ComputeKeys()
{
    Keys.clear();
    Keys.reserve(Chars.size() + Entries.size() * 8);
    SortKeys.clear();
    SortKeys.reserve(Entries.size());
    for (const Entry& E : Entries) {
        const std::size_t Offset = Keys.size();
        const std::size_t Length = Collation->AppendKey(std::u16string_view(Chars).substr(E.Offset, E.Length), Keys);
        SortKeys.push_back({{0, 0}, Offset, Length});
    }
    for (SortKey& K : SortKeys) {
        for (std::size_t B = 0; B < 16; ++B)
            K.Prefix[B / 8] = (K.Prefix[B / 8] << 8) | (B < K.Length ? Keys[K.Offset + B] : 0);
    }
}

int TStringList::CompareKeysAt(std::size_t Index1, std::size_t Index2) const
{
    const SortKey& A = SortKeys[Index1];
    const SortKey& B = SortKeys[Index2];
    // Zero padding orders like the end of a shorter key, so differing
    // prefixes give the order of the whole keys.
    for (std::size_t W = 0; W < 2; ++W) {
        if (A.Prefix[W] != B.Prefix[W])
            return A.Prefix[W] < B.Prefix[W] ? -1 : 1;
    }
    const std::uint8_t* Base = Keys.data();
    return lindavo::LineCollation::CompareKeys(Base + A.Offset, A.Length, Base + B.Offset, B.Length);
}
