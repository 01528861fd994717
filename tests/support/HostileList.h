#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace lindavo::testing {

// The ranks 0 .. Count − 1 in an order that makes the list's ordering
// procedure, left unbounded, spend about Count² / 4 comparisons. Built by an
// adversary that runs the procedure and answers its comparisons lazily: every
// line starts undecided ("gas"), and a line gets its rank only when a
// comparison forces it, the pivot candidate first, so that each pivot turns
// out to be the smallest line of its part. Quadratic time to build.
std::vector<std::size_t> HostileRanks(std::size_t Count);

// A distinct line for each rank, ordered as the ranks in every locale the
// tests use: lower-case letters of one fixed width, "aaaa" for rank 0.
std::u16string RankLine(std::size_t Rank, std::size_t Count);

// The lines of HostileRanks(Count), each followed by CR LF.
std::u16string HostileText(std::size_t Count);

} // namespace lindavo::testing
