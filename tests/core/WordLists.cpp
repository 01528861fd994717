/*
 * Reads a word list as raw bytes and decodes it from UTF-8. It then shuffles the lines with a
 * fixed seed, so every run sees the same order, and writes each back followed by CR LF.
 */
#include "WordLists.h"

#include "LineText.h"
#include "SortFilterUtf8.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <random>
#include <string_view>
#include <vector>

std::u16string ShuffledWordList(const char* Path)
{
    std::ifstream File(Path, std::ios::binary);
    const std::string Bytes((std::istreambuf_iterator<char>(File)), std::istreambuf_iterator<char>());
    const lindavo::Utf8Decoded Decoded = lindavo::DecodeUtf8(Bytes);
    // A file that is not valid UTF-8 gives the empty text rather than part of the list.
    if (Decoded.InvalidAt)
        return {};
    std::vector<std::u16string_view> Words = lindavo::ReadLines(Decoded.Text);
    std::shuffle(Words.begin(), Words.end(), std::mt19937(7));
    std::u16string Shuffled;
    for (std::u16string_view Word : Words) {
        Shuffled += Word;
        Shuffled += u"\r\n";
    }
    return Shuffled;
}
