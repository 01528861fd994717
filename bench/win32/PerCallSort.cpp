// The baseline for lindavo-sort.exe's sort keys: the same filter with the
// system's comparison called for every pair QuickSort compares.
#include "TStringList.h"

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <iostream>
#include <iterator>
#include <string>
#include <string_view>

int main()
{
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    const std::string Bytes((std::istreambuf_iterator<char>(std::cin)), std::istreambuf_iterator<char>());
    TStringList List;
    if (List.SetText(Bytes)) {
        std::fputs("lindavo_sort_percall : entrée UTF-8 invalide\n", stderr);
        return 1;
    }
    List.CustomSort(
        [](const TStringList& L, std::size_t I, std::size_t J) { return L.CompareStrings(L.Get(I), L.Get(J)); });
    for (std::size_t I = 0; I < List.Count(); ++I) {
        const std::string_view Line = List.Get(I);
        std::fwrite(Line.data(), 1, Line.size(), stdout);
        std::fwrite("\r\n", 1, 2, stdout);
    }
    return 0;
}
