// lindavo-sort: sorts the lines of UTF-8 files or standard input together, as
// "Trier" does, and writes them, each followed by CR LF (or LF), on standard
// output or to a file; or checks that they are sorted already.
#include "FilterOptions.h"
#include "FilterSystem.h"
#include "InputPieces.h"
#include "LineWriter.h"
#include "NamedFailure.h"
#include "OrderedRun.h"
#include "SortFilterTexts.h"
#include "SortFilterUtf8.h"
#include "SortKeys.h"
#include "SpilledSort.h"
#include "StandardStreams.h"
#include "TStringList.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace SortFilterTexts = lindavo::SortFilterTexts;
using lindavo::CheckMode;
using lindavo::FileFailure;
using lindavo::FilterOptions;
using lindavo::LineWriter;
using lindavo::NamedFailure;

// Lines whose neighbours are compared at once: their keys are made on all
// cores. A check stops at the first block out of order, so it starts with a
// small one: an unsorted text is told so as soon as it is read.
constexpr std::size_t NeighbourBlock = std::size_t{1} << 18;
constexpr std::size_t FirstCheckBlock = std::size_t{1} << 12;

// Exit statuses.
enum Status { Done = 0, Unsorted = 1, Failed = 2 };

void Complain(std::string_view Message)
{
    lindavo::WriteError(std::string(SortFilterTexts::MessageStart).append(Message).append("\n"));
}

void Complain(std::string_view Subject, std::string_view Message)
{
    Complain(std::string(Subject).append(SortFilterTexts::Separator).append(Message));
}

std::string_view InputName(const std::string& Name)
{
    return Name == "-" ? SortFilterTexts::StandardInput : std::string_view(Name);
}

std::string Reason(const FileFailure& Failure, bool Writing)
{
    switch (Failure.Why) {
    case FileFailure::Kind::Missing:
        return std::string(Writing ? SortFilterTexts::MissingFolder : SortFilterTexts::Missing);
    case FileFailure::Kind::Denied:
        return std::string(SortFilterTexts::Denied);
    case FileFailure::Kind::IsFolder:
        return std::string(SortFilterTexts::IsFolder);
    case FileFailure::Kind::DiskFull:
        return std::string(SortFilterTexts::DiskFull);
    case FileFailure::Kind::ReaderGone:
        return std::string(SortFilterTexts::ReaderGone);
    case FileFailure::Kind::Closed:
        return std::string(SortFilterTexts::Closed);
    case FileFailure::Kind::LinkLoop:
        return std::string(SortFilterTexts::LinkLoop);
    case FileFailure::Kind::Other:
        break;
    }
    return Failure.SystemText;
}

// For each line I of [Begin, End), Begin > 0, the order of line I − 1 against
// line I (−1, 0 or +1), by the keys the sort compares.
std::vector<signed char> NeighbourOrder(const TStringList& List, const lindavo::LineCollation& Collation,
                                        std::size_t Begin, std::size_t End)
{
    const std::size_t First = Begin - 1;
    const lindavo::SortKeys Keys(
        End - First, [&](std::size_t I) { return lindavo::DecodedLine(List.Get(First + I)); }, Collation);
    std::vector<signed char> Order(End - Begin);
    for (std::size_t I = 0; I < Order.size(); ++I)
        Order[I] = static_cast<signed char>(Keys.Compare(I, I + 1));
    return Order;
}

// Lines before the list's first are counted in Earlier.
Status CheckList(const TStringList& List, const lindavo::LineCollation& Collation, const FilterOptions& Options,
                 std::string_view Name, std::uint64_t Earlier)
{
    for (std::size_t Begin = 1, Block = FirstCheckBlock; Begin < List.Count();
         Begin += Block, Block = std::min(4 * Block, NeighbourBlock)) {
        const std::size_t End = std::min(List.Count(), Begin + Block);
        const std::vector<signed char> Order = NeighbourOrder(List, Collation, Begin, End);
        for (std::size_t I = 0; I < Order.size(); ++I) {
            const int Result = Options.Reverse ? -Order[I] : Order[I];
            if (Result < 0 || (Result == 0 && !Options.Unique))
                continue;
            if (Options.Check == CheckMode::Report) {
                const std::size_t Line = Begin + I;
                Complain(Name, std::string(SortFilterTexts::LineStart)
                                   .append(std::to_string(Earlier + Line + 1))
                                   .append(Result == 0 ? SortFilterTexts::Duplicate : SortFilterTexts::OutOfOrder)
                                   .append(List.Get(Line)));
            }
            return Unsorted;
        }
    }
    return Done;
}

// Checks the input a piece at a time: each piece starts with the last line
// of the one before, so that every pair of neighbours is compared.
Status Check(lindavo::Piece First, lindavo::InputPieces& Pieces, const lindavo::LineCollation& Collation,
             const FilterOptions& Options, std::string_view Name)
{
    std::optional<lindavo::Piece> Current = std::move(First);
    std::optional<std::string> Last;
    std::uint64_t Earlier = 0;
    while (Current) {
        if (Last) {
            const std::string Joined = *Last + '\n';
            Current->Bytes.insert(0, Joined);
            for (lindavo::PiecePart& Part : Current->Parts)
                Part.Start += Joined.size();
        }
        TStringList List(Collation);
        lindavo::ReadLines(List, *Current);
        if (const Status Found = CheckList(List, Collation, Options, Name, Earlier); Found != Done)
            return Found;
        if (List.Count() > 0) {
            Earlier += List.Count() - 1;
            Last = std::string(List.Get(List.Count() - 1));
        }
        Current.reset();
        Current = Pieces.Next();
    }
    return Done;
}

// The sorted list, from the end with -r. With -u, one line of each run of
// lines equal for the order: the one that came first in the input, which
// lies first in the text of the inputs.
void WriteSorted(const TStringList& List, const lindavo::LineCollation& Collation, const FilterOptions& Options,
                 LineWriter& Writer)
{
    const std::size_t Count = List.Count();
    if (!Options.Unique || Count < 2) {
        for (std::size_t K = 0; K < Count; ++K)
            Writer.Line(List.Get(Options.Reverse ? Count - 1 - K : K));
        return;
    }
    std::string_view Kept;
    const auto Take = [&](std::size_t I, bool StartsRun) {
        const std::string_view Line = List.Get(I);
        if (StartsRun) {
            if (Kept.data())
                Writer.Line(Kept);
            Kept = Line;
        } else if (Line.data() < Kept.data()) {
            Kept = Line;
        }
    };
    // Runs are the same sets of lines in either direction; line I starts a
    // run going forwards when it differs from line I − 1, and ends one going
    // backwards.
    const std::size_t Blocks = (Count - 1 + NeighbourBlock - 1) / NeighbourBlock;
    if (!Options.Reverse)
        Take(0, true);
    else
        Take(Count - 1, true);
    for (std::size_t B = 0; B < Blocks; ++B) {
        const std::size_t Block = Options.Reverse ? Blocks - 1 - B : B;
        const std::size_t Begin = 1 + Block * NeighbourBlock;
        const std::size_t End = std::min(Count, Begin + NeighbourBlock);
        const std::vector<signed char> Order = NeighbourOrder(List, Collation, Begin, End);
        for (std::size_t K = 0; K < Order.size(); ++K) {
            if (!Options.Reverse) {
                Take(Begin + K, Order[K] != 0);
            } else {
                // Line I − 1 joins line I's run unless they differ.
                const std::size_t I = End - 1 - K;
                Take(I - 1, Order[I - Begin] != 0);
            }
        }
    }
    Writer.Line(Kept);
}

// Lines in the order of Ordered; with -u, the first of each run of equal
// lines, the one that came first.
void WriteOrdered(const lindavo::OrderedRun& Ordered, const FilterOptions& Options, LineWriter& Writer)
{
    for (std::size_t K = 0; K < Ordered.Count(); ++K) {
        if (!Options.Unique || K == 0 || !Ordered.SameAsPrevious(K))
            Writer.Line(Ordered.Line(K));
    }
}

// The memory the sort may take: -S, or what the system can give.
std::uint64_t MemoryBudget(const FilterOptions& Options)
{
    if (!Options.Buffer)
        return lindavo::UsableMemory() / 4 * 3;
    if (Options.Buffer->PercentOfMemory)
        return lindavo::PhysicalMemory() / 100 * Options.Buffer->Amount;
    return Options.Buffer->Amount;
}

// The bytes of input sorted in memory at once. A sorted piece takes three
// to four times its bytes (the lines, where they start, their keys), and
// its keys must stay within what the key list can hold.
std::size_t PieceBytes(std::uint64_t Budget)
{
    constexpr std::uint64_t Largest = std::uint64_t{1} << 30;
    return static_cast<std::size_t>(std::min(Budget / 4, Largest));
}

Status Run(const FilterOptions& Options)
{
    // The order first: an unknown language is refused before any reading.
    const auto OpenNamed = [](const std::string& Given) -> std::optional<lindavo::LineCollation> {
        if (const auto Name = lindavo::ParseLocaleName(Given))
            return lindavo::OpenCollation(*Name);
        return std::nullopt;
    };
    const std::optional<lindavo::LineCollation> Named = Options.Locale ? OpenNamed(*Options.Locale) : std::nullopt;
    if (Options.Locale && !Named) {
        Complain(std::string(SortFilterTexts::UnknownLocale)
                     .append(SortFilterTexts::QuoteStart)
                     .append(*Options.Locale)
                     .append(SortFilterTexts::QuoteEnd));
        return Failed;
    }
    const lindavo::LineCollation& Collation = Named ? *Named : lindavo::LineCollation::User();
    const std::string Folder = Options.ScratchFolder ? *Options.ScratchFolder : lindavo::DefaultScratchFolder();

    // An output that cannot be written is refused before the work. A file
    // gets the result only once it is complete.
    const bool ToFile = Options.Output && *Options.Output != "-";
    const std::string OutputName = ToFile ? *Options.Output : std::string(SortFilterTexts::StandardOutput);
    std::optional<lindavo::Output> Out;
    if (Options.Check == CheckMode::None) {
        try {
            Out = ToFile ? lindavo::Output::Into(*Options.Output, Folder) : lindavo::Output::Standard();
        } catch (const FileFailure& Failure) {
            throw NamedFailure{OutputName, Failure, true};
        }
    }

    const std::vector<std::string> Files = Options.Files.empty() ? std::vector<std::string>{"-"} : Options.Files;
    std::vector<std::string_view> Names;
    for (const std::string& Name : Files)
        Names.push_back(InputName(Name));
    lindavo::InputPieces Pieces(Files, Names, PieceBytes(MemoryBudget(Options)));
    std::optional<lindavo::Piece> First = Pieces.Next();
    if (Options.Check != CheckMode::None)
        return Check(*First, Pieces, Collation, Options, Names.front());

    try {
        LineWriter Writer(*Out, Options.LfBreaks ? "\n" : "\r\n");
        if (!Pieces.Ended()) {
            lindavo::SortSpilled(std::move(*First), Pieces, Collation, Options, Folder, Writer);
        } else {
            // The lines stay where they were read: the list only points into them.
            TStringList List(Collation);
            lindavo::ReadLines(List, *First);
            if (Pieces.Marked())
                Writer.Mark();
            if (Options.Stable) {
                WriteOrdered(lindavo::OrderedRun(List, Collation, Options.Reverse), Options, Writer);
            } else {
                List.Sort();
                WriteSorted(List, Collation, Options, Writer);
            }
        }
        Writer.Flush();
        Out->Finish();
    } catch (const FileFailure& Failure) {
        throw NamedFailure{OutputName, Failure, true};
    }
    return Done;
}

// Help and version go to standard output, which may fail like any output.
Status Answer(std::string_view Text)
{
    try {
        lindavo::Output Out = lindavo::Output::Standard();
        Out.Write(Text);
        Out.Finish();
    } catch (const FileFailure& Failure) {
        Complain(SortFilterTexts::StandardOutput, Reason(Failure, true));
        return Failed;
    }
    return Done;
}

} // namespace

int main(int argc, char** argv)
{
    lindavo::PrepareProcess();
    try {
        const std::vector<std::string> Arguments = lindavo::CommandLine(argc, argv);
        FilterOptions Options;
        try {
            Options = lindavo::ParseArguments(Arguments);
        } catch (const lindavo::UsageError& Error) {
            Complain(Error.what());
            lindavo::WriteError(SortFilterTexts::TryHelp);
            return Failed;
        }
        switch (Options.What) {
        case FilterOptions::Action::Help:
            return Answer(std::string(SortFilterTexts::UsageHead)
                              .append(lindavo::UserOrderHelp)
                              .append(SortFilterTexts::UsageTail));
        case FilterOptions::Action::Version:
            return Answer("lindavo-sort " LINDAVO_VERSION "\n");
        case FilterOptions::Action::Sort:
            break;
        }
        return Run(Options);
    } catch (const NamedFailure& Error) {
        // A reader that stops early ends the program quietly, as it does
        // any filter (on Linux the signal has ended it before this).
        if (Error.Writing && Error.Failure.Why == FileFailure::Kind::ReaderGone)
            return Failed;
        Complain(Error.Subject, Reason(Error.Failure, Error.Writing));
    } catch (const lindavo::InvalidInput& Error) {
        Complain(Error.Name, std::string(SortFilterTexts::InvalidUtf8).append(std::to_string(Error.Offset)));
    } catch (const lindavo::NoScratchRoom& Error) {
        Complain(Error.Folder, std::string(SortFilterTexts::NoScratchRoom)
                                   .append(std::to_string((Error.Needed >> 20) + 1))
                                   .append(SortFilterTexts::NoScratchRoomFree)
                                   .append(std::to_string(Error.Free >> 20))
                                   .append(SortFilterTexts::NoScratchRoomEnd));
    } catch (const std::bad_alloc&) {
        Complain(SortFilterTexts::OutOfMemory);
    } catch (const std::exception& Error) {
        Complain(Error.what());
    }
    return Failed;
}
