#include "TStringList.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <thread>
#include <utility>

namespace {

// Below this many lines per slice, starting a thread costs more than it saves.
constexpr std::size_t MinLinesPerSlice = 20000;

std::size_t SliceCount(std::size_t Lines)
{
    const std::size_t Cores = std::max(1U, std::thread::hardware_concurrency());
    return std::clamp<std::size_t>(Lines / MinLinesPerSlice, 1, Cores);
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
            std::vector<std::vector<std::uint8_t>>().swap(List.KeyBlocks);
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
// collator again; the keys compare exactly as CompareStrings does. Keys are
// most of the sort's work, so a long list is cut into slices whose keys are
// computed side by side, each with a collator of its own.
void TStringList::ComputeKeys()
{
    const std::size_t N = Entries.size();
    const std::size_t Slices = SliceCount(N);
    SortKeys.assign(N, SortKey{});
    KeyBlocks.assign(Slices, {});

    const auto KeySlice = [this, N, Slices](std::size_t Slice, const lindavo::LineCollation& SliceCollation) {
        const std::size_t Begin = N * Slice / Slices;
        const std::size_t End = N * (Slice + 1) / Slices;
        std::vector<std::uint8_t>& Block = KeyBlocks[Slice];
        std::vector<std::size_t> Lengths;
        Lengths.reserve(End - Begin);
        std::size_t Chars16 = 0;
        for (std::size_t I = Begin; I < End; ++I)
            Chars16 += Entries[I].Length;
        Block.reserve(Chars16 + (End - Begin) * 8);
        for (std::size_t I = Begin; I < End; ++I) {
            const Entry& E = Entries[I];
            Lengths.push_back(SliceCollation.AppendKey(std::u16string_view(Chars).substr(E.Offset, E.Length), Block));
        }
        // The block no longer grows: its bytes stay where they are.
        const std::uint8_t* Bytes = Block.data();
        for (std::size_t I = Begin; I < End; ++I) {
            SortKey& K = SortKeys[I];
            K.Bytes = Bytes;
            K.Length = Lengths[I - Begin];
            for (std::size_t B = 0; B < 16; ++B)
                K.Prefix[B / 8] = (K.Prefix[B / 8] << 8) | (B < K.Length ? Bytes[B] : 0);
            Bytes += K.Length;
        }
    };

    // Collators are cloned here, before any thread uses the list's own.
    std::vector<lindavo::LineCollation> Clones;
    Clones.reserve(Slices - 1);
    for (std::size_t Slice = 1; Slice < Slices; ++Slice)
        Clones.emplace_back(*Collation);
    std::vector<std::exception_ptr> Failures(Slices);
    {
        std::vector<std::jthread> Helpers;
        Helpers.reserve(Slices - 1);
        for (std::size_t Slice = 1; Slice < Slices; ++Slice) {
            Helpers.emplace_back([&, Slice] {
                try {
                    KeySlice(Slice, Clones[Slice - 1]);
                } catch (...) {
                    Failures[Slice] = std::current_exception();
                }
            });
        }
        try {
            KeySlice(0, *Collation);
        } catch (...) {
            Failures[0] = std::current_exception();
        }
    }
    for (const std::exception_ptr& Failure : Failures) {
        if (Failure)
            std::rethrow_exception(Failure);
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
    return lindavo::LineCollation::CompareKeys(A.Bytes, A.Length, B.Bytes, B.Length);
}
