#include "SpilledSort.h"

#include "NamedFailure.h"
#include "OrderedRun.h"
#include "RunMerge.h"
#include "TStringList.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace lindavo {

namespace {

// Scratch files merged at once: few enough open files and read buffers.
constexpr std::size_t MergeWidth = 16;

// Bytes of scratch file per byte of input before the first run tells:
// the line and its key.
constexpr std::uint64_t FirstGuess = 3;

class Runs {
public:
    Runs(const std::string& Folder, bool Reverse)
        : Folder(Folder)
        , Reverse(Reverse)
    {
    }

    // Sorts the piece into a new run; the run's bytes.
    std::uint64_t Add(const Piece& Bytes, const LineCollation& Collation, std::uint64_t Needed)
    {
        CheckRoom(Needed);
        TStringList List(Collation);
        ReadLines(List, Bytes);
        const OrderedRun Ordered(List, Collation, Reverse);
        ScratchFile& File = Open();
        std::string Buffer;
        std::vector<std::uint8_t> Key;
        for (std::size_t K = 0; K < Ordered.Count(); ++K) {
            Key.clear();
            Ordered.AppendKey(K, Key);
            AppendRecord(Buffer, Key, Ordered.Line(K));
            if (Buffer.size() >= LineWriter::ChunkSize) {
                Write(File, Buffer);
                Buffer.clear();
            }
        }
        Write(File, Buffer);
        const std::uint64_t Size = File.Size();
        if (Files.size() == MergeWidth)
            MergeAll();
        return Size;
    }

    // Merges the runs into Take's hands.
    void Merge(const std::function<void(std::span<const std::uint8_t>, std::string_view)>& Take)
    {
        std::vector<RunReader> Readers;
        for (ScratchFile& File : Files) {
            Guarded([&] { File.Rewind(); });
            Readers.emplace_back([this, &File](char* Into, std::size_t Room) {
                std::size_t Got = 0;
                Guarded([&] { Got = File.Read(Into, Room); });
                return Got;
            });
        }
        MergeRuns(Readers, Reverse, Take);
    }

    // Scratch space still free, and what the runs take.
    void CheckRoom(std::uint64_t Needed) const
    {
        const std::optional<std::uint64_t> Free = FreeSpace(Folder);
        if (Free && *Free < Needed)
            throw NoScratchRoom{Folder, Needed, *Free};
    }

private:
    // The scratch folder names the failures of its files.
    template <class Action>
    void Guarded(Action&& Do) const
    {
        try {
            Do();
        } catch (const FileFailure& Failure) {
            throw NamedFailure{Folder, Failure, true};
        }
    }

    ScratchFile& Open()
    {
        Guarded([&] { Files.emplace_back(Folder); });
        return Files.back();
    }

    void Write(ScratchFile& File, std::string_view Bytes) const
    {
        Guarded([&] { File.Write(Bytes); });
    }

    // The runs so far become one, in their order, so that no more than
    // MergeWidth are ever open.
    void MergeAll()
    {
        ScratchFile Merged = [&] {
            std::optional<ScratchFile> Made;
            Guarded([&] { Made.emplace(Folder); });
            return std::move(*Made);
        }();
        std::string Buffer;
        Merge([&](std::span<const std::uint8_t> Key, std::string_view Line) {
            AppendRecord(Buffer, Key, Line);
            if (Buffer.size() >= LineWriter::ChunkSize) {
                Write(Merged, Buffer);
                Buffer.clear();
            }
        });
        Write(Merged, Buffer);
        Files.clear();
        Files.push_back(std::move(Merged));
    }

    const std::string& Folder;
    bool Reverse;
    std::vector<ScratchFile> Files;
};

} // namespace

void SortSpilled(Piece First, InputPieces& Pieces, const LineCollation& Collation, const FilterOptions& Options,
                 const std::string& Folder, LineWriter& Writer)
{
    Runs Sorted(Folder, Options.Reverse);
    std::uint64_t Read = First.Bytes.size();
    const std::uint64_t Total = Pieces.KnownTotal();
    // The first run tells how much scratch space a byte of input takes;
    // what the rest of a known input needs is then checked before going on.
    const std::uint64_t Written = Sorted.Add(First, Collation, FirstGuess * First.Bytes.size());
    const double PerByte =
        First.Bytes.empty() ? 1.0 : static_cast<double>(Written) / static_cast<double>(First.Bytes.size());
    First = Piece{};
    if (Total > Read)
        Sorted.CheckRoom(static_cast<std::uint64_t>(PerByte * static_cast<double>(Total - Read)));
    while (std::optional<Piece> Next = Pieces.Next()) {
        Read += Next->Bytes.size();
        Sorted.Add(*Next, Collation, static_cast<std::uint64_t>(PerByte * static_cast<double>(Next->Bytes.size())));
    }

    if (Pieces.Marked())
        Writer.Mark();
    // With -u, the first of each run of equal lines: the one that came first.
    std::vector<std::uint8_t> Previous;
    bool Any = false;
    Sorted.Merge([&](std::span<const std::uint8_t> Key, std::string_view Line) {
        if (Options.Unique) {
            if (Any && LineCollation::CompareKeys(Previous.data(), Previous.size(), Key.data(), Key.size()) == 0)
                return;
            Previous.assign(Key.begin(), Key.end());
            Any = true;
        }
        Writer.Line(Line);
    });
}

} // namespace lindavo
