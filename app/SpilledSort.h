#pragma once

// A text larger than the memory the sort may take: each piece is sorted in
// memory with the same keys and kept in a scratch file, then the files are
// merged a few at a time.

#include "FilterOptions.h"
#include "InputPieces.h"
#include "LineCollation.h"
#include "LineWriter.h"

#include <string>

namespace lindavo {

// Sorts First and the pieces after it, writes the result with Writer. Equal
// lines keep the order they came in. Throws NamedFailure, InvalidInput and
// NoScratchRoom.
void SortSpilled(Piece First, InputPieces& Pieces, const LineCollation& Collation, const FilterOptions& Options,
                 const std::string& Folder, LineWriter& Writer);

} // namespace lindavo
