#include "InputPieces.h"

#include "NamedFailure.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace lindavo {

namespace {

constexpr std::size_t ChunkSize = 1 << 20;
constexpr std::size_t LargestRead = std::size_t{64} << 20;

// Where a piece may end: after its last LF, or after a CR that is not its
// last byte (a CR there may be the start of a CR LF).
std::size_t LastBreakEnd(std::string_view Bytes)
{
    const std::size_t Lf = Bytes.rfind('\n');
    std::size_t Cr = Bytes.rfind('\r');
    if (Cr == Bytes.size() - 1)
        Cr = Cr == 0 ? std::string_view::npos : Bytes.rfind('\r', Cr - 1);
    const std::size_t Last = Lf == std::string_view::npos ? Cr : Cr == std::string_view::npos ? Lf : std::max(Lf, Cr);
    return Last == std::string_view::npos ? 0 : Last + 1;
}

} // namespace

InputPieces::InputPieces(const std::vector<std::string>& Files, const std::vector<std::string_view>& Names,
                         std::size_t Limit)
    : Files(Files)
    , Names(Names)
    , Limit(std::max<std::size_t>(Limit, 1))
{
    for (const std::string& Name : Files)
        Known += KnownSize(Name) + 1;
}

std::optional<Piece> InputPieces::Next()
{
    if (Ended())
        return std::nullopt;
    Piece Into;
    // Room for the whole input when its size is known and fits, and for a
    // whole piece after the first: the piece then never grows by copying.
    if (!First || Known > Files.size())
        Into.Bytes.reserve(First ? static_cast<std::size_t>(std::min<std::uint64_t>(Known, Limit)) : Limit);
    First = false;
    Into.Bytes.assign(CarryBytes);
    Into.Parts = std::move(CarryParts);
    CarryBytes.clear();
    CarryParts.clear();
    Fill(Into);
    if (Done)
        return Into;
    std::size_t Cut = LastBreakEnd(Into.Bytes);
    // A line longer than a piece: the piece grows until it ends.
    while (Cut == 0 && !Done) {
        Limit += Limit / 2 + 1;
        Fill(Into);
        Cut = Done ? Into.Bytes.size() : LastBreakEnd(Into.Bytes);
    }
    CarryBytes.assign(std::string_view(Into.Bytes).substr(Cut));
    // The input the cut falls in goes on in the carry, unless the next one
    // starts right there.
    const auto Within =
        std::find_if(Into.Parts.rbegin(), Into.Parts.rend(), [&](const PiecePart& Part) { return Part.Start < Cut; });
    const bool GoesOn = Cut < Into.Bytes.size() || Current;
    if (GoesOn
        && std::none_of(Into.Parts.begin(), Into.Parts.end(), [&](const PiecePart& Part) { return Part.Start == Cut; }))
        CarryParts.push_back({Within->Name, 0, Within->Offset + (Cut - Within->Start)});
    for (const PiecePart& Part : Into.Parts) {
        if (Part.Start >= Cut)
            CarryParts.push_back({Part.Name, Part.Start - Cut, Part.Offset});
    }
    std::erase_if(Into.Parts, [&](const PiecePart& Part) { return Part.Start >= Cut; });
    Into.Bytes.resize(Cut);
    return Into;
}

void InputPieces::Fill(Piece& Into)
{
    while (Into.Bytes.size() < Limit) {
        if (!Current) {
            if (NextFile == Files.size()) {
                Done = true;
                return;
            }
            try {
                Current.emplace(Files[NextFile]);
            } catch (const FileFailure& Failure) {
                throw NamedFailure{std::string(Names[NextFile]), Failure, false};
            }
            CurrentOffset = 0;
            Into.Parts.push_back({Names[NextFile], Into.Bytes.size(), 0});
        }
        const std::size_t Old = Into.Bytes.size();
        // The bytes a read may fill are made first: no more than it may get.
        const std::size_t Room =
            std::min({Limit - Old, LargestRead, Into.Bytes.capacity() > Old ? Into.Bytes.capacity() - Old : ChunkSize});
        if (Old + Room > Into.Bytes.capacity())
            Into.Bytes.reserve(std::min(Limit, std::max(Old + Room, 2 * Into.Bytes.capacity())));
        Into.Bytes.resize(Old + Room);
        std::size_t Got = 0;
        try {
            Got = Current->Read(Into.Bytes.data() + Old, Room);
        } catch (const FileFailure& Failure) {
            Into.Bytes.resize(Old);
            throw NamedFailure{std::string(Names[NextFile]), Failure, false};
        }
        Into.Bytes.resize(Old + Got);
        PiecePart& Part = Into.Parts.back();
        // The mark is looked for once the input's first three bytes are in.
        const std::uint64_t Before = CurrentOffset;
        CurrentOffset += Got;
        if (Before < ByteOrderMark.size() && (CurrentOffset >= ByteOrderMark.size() || Got == 0) && Part.Offset == 0
            && std::string_view(Into.Bytes).substr(Part.Start).starts_with(ByteOrderMark)) {
            Into.Bytes.erase(Part.Start, ByteOrderMark.size());
            Part.Offset = ByteOrderMark.size();
            Mark = true;
        }
        if (Got == 0) {
            // After a lone CR this makes CR LF: still the one break.
            if (Into.Bytes.size() > Part.Start && Into.Bytes.back() != '\n')
                Into.Bytes += '\n';
            Current.reset();
            ++NextFile;
        }
    }
}

void ReadLines(TStringList& List, const Piece& Bytes)
{
    const auto InvalidAt =
        List.SetTextView(std::string_view(Bytes.Bytes.data(), Bytes.Bytes.size()), SurrogateForms::Refused);
    if (!InvalidAt)
        return;
    const auto Where = std::find_if(Bytes.Parts.rbegin(), Bytes.Parts.rend(),
                                    [&](const PiecePart& Part) { return Part.Start <= *InvalidAt; });
    throw InvalidInput{std::string(Where->Name), Where->Offset + (*InvalidAt - Where->Start)};
}

} // namespace lindavo
