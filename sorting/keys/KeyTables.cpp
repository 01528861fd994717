/*
 * Looks up the generated weight tables. A locale name is found by binary search, so LocaleSorts
 * must stay sorted by Name; an unknown name falls back to Sorts[0]. IndexOf builds each order's
 * full index once, on first use. It starts from the neutral records, overwrites the units the
 * order changes, and marks the first unit of each of its sequences.
 */
#include "KeyTables.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <mutex>

namespace lindavo::keys {

namespace {

#include "KeyTables.inc"

const LocaleSort* Find(std::string_view LocaleName)
{
    const auto* Found = std::ranges::lower_bound(LocaleSorts, LocaleName, {}, &LocaleSort::Name);
    return Found != std::end(LocaleSorts) && Found->Name == LocaleName ? Found : nullptr;
}

} // namespace

bool HasLocale(std::string_view LocaleName)
{
    return Find(LocaleName) != nullptr;
}

const SortTable& SortOf(std::string_view LocaleName)
{
    const LocaleSort* Found = Find(LocaleName);
    return Sorts[Found ? Found->Sort : 0];
}

const std::uint8_t* RecordAt(std::uint32_t Offset)
{
    return WeightRecords + Offset;
}

const SortIndex& IndexOf(const SortTable& Sort)
{
    static std::array<std::once_flag, std::size(Sorts)> Made;
    static std::array<std::unique_ptr<SortIndex>, std::size(Sorts)> Indexes;
    // At is the table's place in Sorts, so Sort must be an element of Sorts and not a copy.
    const auto At = static_cast<std::size_t>(&Sort - Sorts);
    // call_once lets threads weighing lines in the same order build its index only once, and
    // blocks the others until it is ready.
    std::call_once(Made[At], [&] {
        auto Index = std::make_unique<SortIndex>();
        std::ranges::copy(NeutralWeights, Index->Records.begin());
        for (const UnitWeights& Changed : std::span(LocaleUnits + Sort.FirstUnit, Sort.UnitCount))
            Index->Records[Changed.Unit] = Changed.Record;
        for (const SequenceWeights& Sequence : Sequences(Sort))
            Index->Starts.set(Sequence.Units[0]);
        Indexes[At] = std::move(Index);
    });
    return *Indexes[At];
}

std::span<const SequenceWeights> Sequences(const SortTable& Sort)
{
    return {LocaleSequences + Sort.FirstSequence, Sort.SequenceCount};
}

} // namespace lindavo::keys
