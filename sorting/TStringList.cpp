#include "TStringList.h"

#include "CoreTexts.h"

#include <limits>
#include <stdexcept>
#include <utility>

namespace {

constexpr std::size_t MaxChars = std::numeric_limits<std::uint32_t>::max();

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
    return Entries.size();
}

std::u16string_view TStringList::Get(std::size_t Index) const
{
    const Entry& E = Entries.at(Index);
    return std::u16string_view(Chars).substr(E.Offset, E.Length);
}

TObject* TStringList::GetObject(std::size_t Index) const
{
    if (Index >= Entries.size())
        throw std::out_of_range("TStringList::GetObject");
    return Objects.empty() ? nullptr : Objects[Index];
}

void TStringList::Assign(const TStrings& Source)
{
    if (&Source != this)
        Source.AssignTo(*this);
}

void TStringList::Add(std::u16string_view Line, TObject* Object)
{
    if (Line.size() > MaxChars - Chars.size())
        throw std::length_error(lindavo::texts::TextTooLong);
    const std::size_t Offset = Chars.size();
    Chars.append(Line);
    // The first object given makes room for the empty ones before it.
    if (Object || !Objects.empty()) {
        Objects.resize(Entries.size(), nullptr);
        Objects.push_back(Object);
    }
    Entries.push_back({static_cast<std::uint32_t>(Offset), static_cast<std::uint32_t>(Line.size())});
}

void TStringList::Reserve(std::size_t LineCount, std::size_t CharCount)
{
    Entries.reserve(Entries.size() + LineCount);
    Chars.reserve(Chars.size() + CharCount);
}

void TStringList::Clear()
{
    std::u16string().swap(Chars);
    std::vector<Entry>().swap(Entries);
    std::vector<TObject*>().swap(Objects);
}

void TStringList::Sort()
{
    if (Count() < 2)
        return;
    // The keys live only while sorting, also when sorting fails.
    lindavo::SortKeys SortingKeys(Count(), [this](std::size_t I) { return Get(I); }, *Collation);
    Keys = &SortingKeys;
    struct Detach {
        TStringList& List;
        ~Detach() { List.Keys = nullptr; }
    } DetachKeys {*this};
    CustomSort([](const TStringList& List, std::size_t I, std::size_t J) { return List.Keys->Compare(I, J); });
}

int TStringList::CompareStrings(std::u16string_view S1, std::u16string_view S2) const
{
    return Collation->Compare(S1, S2);
}

void TStringList::ExchangeItems(std::size_t I, std::size_t J)
{
    std::swap(Entries.at(I), Entries.at(J));
    if (!Objects.empty())
        std::swap(Objects[I], Objects[J]);
    if (Keys)
        Keys->Exchange(I, J);
}
