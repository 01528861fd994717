// lindavo-sort: sorts the lines of UTF-8 files or standard input together, as
// "Trier" does, and writes them, each followed by CR LF (or LF), on standard
// output or to a file; or checks that they are sorted already.
#include "FilterOptions.h"
#include "FilterSystem.h"
#include "SortFilterTexts.h"
#include "SortFilterUtf8.h"
#include "SortKeys.h"
#include "StandardStreams.h"
#include "TStringList.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <limits>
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

constexpr std::size_t ChunkSize = 1 << 20;

// A byte-order mark opens a text; it is not part of its first line.
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// Lines whose neighbours are compared at once: their keys are made on all
// cores. A check stops at the first block out of order, so it starts with a
// small one: an unsorted text is told so as soon as it is read.
constexpr std::size_t NeighbourBlock = std::size_t {1} << 18;
constexpr std::size_t FirstCheckBlock = std::size_t {1} << 12;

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
    case FileFailure::Kind::Other:
        break;
    }
    return Failure.SystemText;
}

// A failure, with what it happened to.
struct NamedFailure {
    std::string Subject;
    FileFailure Failure;
    bool Writing;
};

// Where one input lies in the text of all of them.
struct Part {
    std::string_view Name;
    std::size_t Start;
    // The byte-order mark taken out of its start.
    std::size_t Skipped;
};

// The inputs one after the other, each ending with a line break so that no
// line spans two of them, without their byte-order marks.
struct Inputs {
    lindavo::InputText Bytes;
    std::vector<Part> Parts;
    bool Marked = false;
};

Inputs ReadInputs(const std::vector<std::string>& Files)
{
    Inputs In;
    std::uint64_t Known = 0;
    for (const std::string& Name : Files)
        Known += lindavo::KnownSize(Name) + 1;
    // The line list refuses a text of 4 GiB or more anyway.
    if (Known > 0 && Known <= std::numeric_limits<std::uint32_t>::max())
        In.Bytes.reserve(static_cast<std::size_t>(Known));
    for (const std::string& Name : Files) {
        const std::size_t Start = In.Bytes.size();
        try {
            lindavo::AppendFile(Name, In.Bytes);
        } catch (const FileFailure& Failure) {
            throw NamedFailure {std::string(InputName(Name)), Failure, false};
        }
        std::size_t Skipped = 0;
        if (std::string_view(In.Bytes).substr(Start).starts_with(ByteOrderMark)) {
            In.Bytes.erase(Start, ByteOrderMark.size());
            In.Marked = true;
            Skipped = ByteOrderMark.size();
        }
        In.Parts.push_back({InputName(Name), Start, Skipped});
        // After a lone CR this makes CR LF: still the one break.
        if (In.Bytes.size() > Start && In.Bytes.back() != '\n')
            In.Bytes += '\n';
    }
    return In;
}

// For each line I of [Begin, End), Begin > 0, the order of line I − 1 against
// line I (−1, 0 or +1), by the keys the sort compares.
std::vector<signed char> NeighbourOrder(const TStringList& List, const lindavo::LineCollation& Collation,
                                        std::size_t Begin, std::size_t End)
{
    const std::size_t First = Begin - 1;
    const lindavo::SortKeys Keys(End - First, [&](std::size_t I) { return lindavo::DecodedLine(List.Get(First + I)); }, Collation);
    std::vector<signed char> Order(End - Begin);
    for (std::size_t I = 0; I < Order.size(); ++I)
        Order[I] = static_cast<signed char>(Keys.Compare(I, I + 1));
    return Order;
}

Status Check(const TStringList& List, const lindavo::LineCollation& Collation, const FilterOptions& Options,
             std::string_view Name)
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
                                   .append(std::to_string(Line + 1))
                                   .append(Result == 0 ? SortFilterTexts::Duplicate : SortFilterTexts::OutOfOrder)
                                   .append(List.Get(Line)));
            }
            return Unsorted;
        }
    }
    return Done;
}

// Lines followed by their break, in chunks of about 1 MiB.
class LineWriter {
public:
    LineWriter(lindavo::Output& Out, std::string_view Break)
        : Out(Out)
        , Break(Break)
    {
        Buffer.reserve(ChunkSize + 64);
    }

    void Raw(std::string_view Bytes) { Buffer += Bytes; }

    void Line(std::string_view Line)
    {
        Buffer += Line;
        Buffer += Break;
        if (Buffer.size() >= ChunkSize) {
            Out.Write(Buffer);
            Buffer.clear();
        }
    }

    void Flush()
    {
        Out.Write(Buffer);
        Buffer.clear();
    }

private:
    lindavo::Output& Out;
    std::string_view Break;
    std::string Buffer;
};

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
        Complain(std::string(SortFilterTexts::UnknownLocale).append(SortFilterTexts::QuoteStart).append(*Options.Locale).append(SortFilterTexts::QuoteEnd));
        return Failed;
    }
    const lindavo::LineCollation& Collation = Named ? *Named : lindavo::LineCollation::User();

    // An output that cannot be written is refused before the work. A file
    // is written beside the one it replaces, which stays whole until then.
    const bool ToFile = Options.Output && *Options.Output != "-";
    const std::string OutputName = ToFile ? *Options.Output : std::string(SortFilterTexts::StandardOutput);
    std::optional<lindavo::Output> Out;
    if (Options.Check == CheckMode::None) {
        try {
            Out = ToFile ? lindavo::Output::Replacing(*Options.Output) : lindavo::Output::Standard();
        } catch (const FileFailure& Failure) {
            throw NamedFailure {OutputName, Failure, true};
        }
    }

    const std::vector<std::string> Files = Options.Files.empty() ? std::vector<std::string> {"-"} : Options.Files;
    const Inputs In = ReadInputs(Files);
    // The lines stay where they were read: the list only points into them.
    TStringList List(Collation);
    if (const auto InvalidAt = List.SetTextView(In.Bytes, lindavo::SurrogateForms::Refused)) {
        const auto Where = std::find_if(In.Parts.rbegin(), In.Parts.rend(),
                                        [&](const Part& P) { return P.Start <= *InvalidAt; });
        Complain(Where->Name, std::string(SortFilterTexts::InvalidUtf8).append(std::to_string(*InvalidAt - Where->Start + Where->Skipped)));
        return Failed;
    }
    if (Options.Check != CheckMode::None)
        return Check(List, Collation, Options, In.Parts.front().Name);

    List.Sort();
    try {
        LineWriter Writer(*Out, Options.LfBreaks ? "\n" : "\r\n");
        if (In.Marked)
            Writer.Raw(ByteOrderMark);
        WriteSorted(List, Collation, Options, Writer);
        Writer.Flush();
        Out->Finish();
    } catch (const FileFailure& Failure) {
        throw NamedFailure {OutputName, Failure, true};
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
            return Answer(std::string(SortFilterTexts::UsageHead).append(lindavo::UserOrderHelp).append(SortFilterTexts::UsageTail));
        case FilterOptions::Action::Version:
            return Answer("lindavo-sort " LINDAVO_VERSION "\n");
        case FilterOptions::Action::Sort:
            break;
        }
        return Run(Options);
    } catch (const NamedFailure& Error) {
        Complain(Error.Subject, Reason(Error.Failure, Error.Writing));
    } catch (const std::bad_alloc&) {
        Complain(SortFilterTexts::OutOfMemory);
    } catch (const std::exception& Error) {
        Complain(Error.what());
    }
    return Failed;
}
