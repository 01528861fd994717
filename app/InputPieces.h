#pragma once

// The inputs of lindavo-sort read one after the other, a piece of whole
// lines at a time, so that a text larger than memory can be sorted.

#include "FilterSystem.h"
#include "LineWriter.h"
#include "TStringList.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lindavo {

// Where the bytes of one input start in a piece.
struct PiecePart {
    std::string_view Name;
    std::size_t Start;
    // The offset in its input of the byte at Start.
    std::uint64_t Offset;
};

// Whole lines of the inputs, each input ending with a line break so that no
// line spans two of them, without their byte-order marks.
struct Piece {
    InputText Bytes;
    std::vector<PiecePart> Parts;
};

class InputPieces {
public:
    // Files: names as given ("-": standard input); Names: how messages name
    // them. Limit: the bytes of a piece, unless one line is longer.
    InputPieces(const std::vector<std::string>& Files, const std::vector<std::string_view>& Names, std::size_t Limit);

    // The next piece; nothing once all the input is read. Throws
    // NamedFailure.
    std::optional<Piece> Next();
    // Whether the piece last given holds the rest of the input.
    bool Ended() const { return Done && CarryBytes.empty(); }
    // The bytes of all the inputs, as far as known beforehand.
    std::uint64_t KnownTotal() const { return Known; }
    // Whether an input started with a byte-order mark.
    bool Marked() const { return Mark; }

private:
    // Reads into Into until it holds Limit bytes or the inputs end.
    void Fill(Piece& Into);

    const std::vector<std::string>& Files;
    const std::vector<std::string_view>& Names;
    std::size_t Limit;
    std::size_t NextFile = 0;
    std::optional<InputFile> Current;
    std::uint64_t CurrentOffset = 0;
    // The size of all the inputs, when known.
    std::uint64_t Known = 0;
    bool First = true;
    // What was read past the end of the last piece, and whose it is.
    std::string CarryBytes;
    std::vector<PiecePart> CarryParts;
    bool Done = false;
    bool Mark = false;
};

// Makes the lines of Bytes the list's, read in place; throws InvalidInput
// for text that is not UTF-8.
void ReadLines(TStringList& List, const Piece& Bytes);

} // namespace lindavo
