#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lindavo {

// Sorted runs kept outside memory, and their merge. A run is a sequence of
// records, each a line's sort key (LineCollation::AppendKey) and the line:
// the key's length, the key, the line's length, the line, lengths in 7 bits
// a byte, low bits first, the top bit set on all bytes but the last. Runs
// carry their keys so that merging them only compares bytes.

// Appends the record of Line with its Key to Out.
void AppendRecord(std::string& Out, std::span<const std::uint8_t> Key, std::string_view Line);

// Fills Into with up to Room bytes of a run; 0 at its end.
using ReadBytes = std::function<std::size_t(char* Into, std::size_t Room)>;

// Reads a run record by record, a buffer at a time.
class RunReader {
public:
    explicit RunReader(ReadBytes Read);

    // Moves to the next record; false at the end of the run. A run that ends
    // inside a record is refused with std::runtime_error.
    bool Next();
    std::span<const std::uint8_t> Key() const;
    std::string_view Line() const;

private:
    // Makes at least Bytes bytes from Begin available; false if the run ends first.
    bool Have(std::size_t Bytes);
    // Reads a length at Begin + At, moving At past it.
    bool Length(std::size_t& At, std::uint64_t& Value);

    ReadBytes Read;
    std::string Buffer;
    std::size_t Begin = 0;
    std::size_t End = 0;
    std::size_t KeyAt = 0, KeySize = 0, LineAt = 0, LineSize = 0;
    bool Done = false;
};

// Hands the records of all Runs to Take in order (from the last key with
// Reverse), records with equal keys in the order of the runs that hold them.
void MergeRuns(std::vector<RunReader>& Runs, bool Reverse,
               const std::function<void(std::span<const std::uint8_t> Key, std::string_view Line)>& Take);

} // namespace lindavo
