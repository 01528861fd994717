#include "KeyTables.h"

#include <algorithm>
#include <iterator>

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

const std::uint8_t* UnitRecord(const SortTable& Sort, char16_t Unit)
{
    const std::span<const UnitWeights> Changed(LocaleUnits + Sort.FirstUnit, Sort.UnitCount);
    const auto Found = std::ranges::lower_bound(Changed, Unit, {}, &UnitWeights::Unit);
    if (Found != Changed.end() && Found->Unit == Unit)
        return RecordAt(Found->Record);
    return RecordAt(NeutralWeights[Unit]);
}

std::span<const SequenceWeights> Sequences(const SortTable& Sort)
{
    return {LocaleSequences + Sort.FirstSequence, Sort.SequenceCount};
}

} // namespace lindavo::keys
