/*
 * Reads a UTF-8 word list and returns its lines in an order fixed by the seed, joined with CR LF,
 * so that a run can be repeated.
 */
#include "WordLists.h"

#include "LineText.h"
#include "LineTextTesting.h"
#include "SortFilterUtf8.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>
#include <vector>

namespace lindavo::testing {

std::u16string ReadUtf8File(const char* Path)
{
    std::ifstream File(Path, std::ios::binary);
    const std::string Bytes((std::istreambuf_iterator<char>(File)), std::istreambuf_iterator<char>());
    Utf8Decoded Decoded = DecodeUtf8(Bytes);
    // An empty file counts as missing, because a path that fails to open also reads as no bytes.
    if (Bytes.empty() || Decoded.InvalidAt)
        throw std::runtime_error(std::string(Path) + " is missing or not UTF-8 (scripts/setup installs it)");
    return std::move(Decoded.Text);
}

std::u16string ShuffledLines(std::u16string_view Text, std::uint32_t Seed)
{
    std::vector<std::u16string_view> Lines = ReadLines(Text);
    std::shuffle(Lines.begin(), Lines.end(), std::mt19937(Seed));
    std::u16string Joined;
    // Each line gains at most the two units of CR LF, so this reserve covers the whole joined
    // text.
    Joined.reserve(Text.size() + Lines.size() * 2);
    for (std::u16string_view Line : Lines) {
        Joined += Line;
        Joined += u"\r\n";
    }
    return Joined;
}

std::u16string ShuffledWordList(const char* Path, std::uint32_t Seed)
{
    return ShuffledLines(ReadUtf8File(Path), Seed);
}

} // namespace lindavo::testing
