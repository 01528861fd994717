/*
 * Writes sorted runs as length-prefixed records and merges them back. RunReader keeps a buffer of
 * its run from which Next parses one record at a time; Key and Line are views into that buffer,
 * valid until the next Next. MergeRuns starts each reader with one Next and keeps a heap of run
 * indices ordered by their current keys. It hands the top record to Take, advances that run, and
 * then puts it back or drops it.
 */
#include "RunMerge.h"

#include "CoreTexts.h"
#include "LineCollation.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <utility>

namespace lindavo {

namespace {

// What a run's reader asks for at a time: with the few runs merged at once,
// a few MB in all.
constexpr std::size_t ReadSize = std::size_t{256} << 10;

void AppendLength(std::string& Out, std::uint64_t Value)
{
    for (;; Value >>= 7) {
        // Seven bits a byte, low bits first, top bit set while more follow: 300 gives 0xAC 0x02.
        Out += static_cast<char>((Value & 0x7F) | (Value > 0x7F ? 0x80 : 0));
        if (Value <= 0x7F)
            return;
    }
}

} // namespace

void AppendRecord(std::string& Out, std::span<const std::uint8_t> Key, std::string_view Line)
{
    AppendLength(Out, Key.size());
    Out.append(reinterpret_cast<const char*>(Key.data()), Key.size());
    AppendLength(Out, Line.size());
    Out.append(Line);
}

RunReader::RunReader(ReadBytes Read)
    : Read(std::move(Read))
{
}

bool RunReader::Have(std::size_t Bytes)
{
    while (End - Begin < Bytes) {
        if (Done)
            return false;
        // Moves the unread bytes to the front so that reads append after End and the buffer does
        // not grow with the run.
        if (Begin > 0) {
            std::memmove(Buffer.data(), Buffer.data() + Begin, End - Begin);
            End -= Begin;
            Begin = 0;
        }
        // Asks for at least ReadSize bytes, or more when a single record needs more.
        const std::size_t Wanted = std::max(Bytes, ReadSize);
        if (Buffer.size() < Wanted)
            Buffer.resize(Wanted);
        const std::size_t Got = Read(Buffer.data() + End, Buffer.size() - End);
        // A read of zero marks the run's end; the loop then returns false unless enough bytes had
        // already arrived.
        if (Got == 0)
            Done = true;
        End += Got;
    }
    return true;
}

bool RunReader::Length(std::size_t& At, std::uint64_t& Value)
{
    Value = 0;
    for (unsigned Shift = 0;; Shift += 7) {
        // An eleventh length byte would shift past 64 bits, so it counts as damage, as does a run
        // that ends inside a length.
        if (Shift > 63 || !Have(At + 1))
            return false;
        const auto Byte = static_cast<unsigned char>(Buffer[Begin + At++]);
        Value |= std::uint64_t{Byte & 0x7Fu} << Shift;
        if (!(Byte & 0x80))
            return true;
    }
}

bool RunReader::Next()
{
    // Skips the previous record, which its line ends; on the first call every offset is 0.
    Begin += LineAt + LineSize;
    KeyAt = KeySize = LineAt = LineSize = 0;
    if (!Have(1))
        return false;
    std::size_t At = 0;
    std::uint64_t Key = 0;
    std::uint64_t Line = 0;
    // Caps each length far below size_t's range, so At + Key cannot overflow.
    constexpr std::uint64_t Largest = std::numeric_limits<std::size_t>::max() / 4;
    if (!Length(At, Key) || Key > Largest || !Have(At + Key))
        throw std::runtime_error(CoreTexts::RunDamaged);
    KeyAt = At;
    KeySize = static_cast<std::size_t>(Key);
    At += KeySize;
    if (!Length(At, Line) || Line > Largest || !Have(At + Line))
        throw std::runtime_error(CoreTexts::RunDamaged);
    LineAt = At;
    LineSize = static_cast<std::size_t>(Line);
    return true;
}

std::span<const std::uint8_t> RunReader::Key() const
{
    return {reinterpret_cast<const std::uint8_t*>(Buffer.data() + Begin + KeyAt), KeySize};
}

std::string_view RunReader::Line() const
{
    return {Buffer.data() + Begin + LineAt, LineSize};
}

void MergeRuns(std::vector<RunReader>& Runs, bool Reverse,
               const std::function<void(std::span<const std::uint8_t> Key, std::string_view Line)>& Take)
{
    // A heap of the runs not yet ended, the one whose record comes first
    // at the top; the run's place breaks ties.
    const auto Before = [&](std::size_t A, std::size_t B) {
        const auto KeyA = Runs[A].Key();
        const auto KeyB = Runs[B].Key();
        int Order = LineCollation::CompareKeys(KeyA.data(), KeyA.size(), KeyB.data(), KeyB.size());
        if (Reverse)
            Order = -Order;
        // Among equal keys, the run with the lower index comes first, which keeps the merge stable
        // across runs.
        return Order != 0 ? Order < 0 : A < B;
    };
    // std::push_heap and pop_heap put the largest first.
    const auto After = [&](std::size_t A, std::size_t B) { return Before(B, A); };
    std::vector<std::size_t> Heap;
    for (std::size_t Run = 0; Run < Runs.size(); ++Run) {
        if (Runs[Run].Next()) {
            Heap.push_back(Run);
            std::push_heap(Heap.begin(), Heap.end(), After);
        }
    }
    while (!Heap.empty()) {
        std::pop_heap(Heap.begin(), Heap.end(), After);
        const std::size_t Run = Heap.back();
        Take(Runs[Run].Key(), Runs[Run].Line());
        if (Runs[Run].Next())
            std::push_heap(Heap.begin(), Heap.end(), After);
        else
            Heap.pop_back();
    }
}

} // namespace lindavo
