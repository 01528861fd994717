// The baseline for lindavo-sort.exe's sort keys: the same filter with the
// system's comparison called for every pair QuickSort compares.
#include "LineText.h"
#include "SortFilterUtf8.h"
#include "TStringList.h"

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <iostream>
#include <iterator>
#include <string>

int main()
{
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    const std::string Bytes((std::istreambuf_iterator<char>(std::cin)), std::istreambuf_iterator<char>());
    const lindavo::Utf8Decoded Input = lindavo::DecodeUtf8(Bytes);
    if (Input.InvalidAt) {
        std::fputs("lindavo_sort_percall : entrée UTF-8 invalide\n", stderr);
        return 1;
    }
    TStringList List;
    lindavo::AddLines(List, Input.Text);
    List.CustomSort([](const TStringList& L, std::size_t I, std::size_t J) {
        return L.CompareStrings(L.Get(I), L.Get(J));
    });
    std::string Out;
    lindavo::AppendUtf8(lindavo::WriteLines(List), Out);
    std::fwrite(Out.data(), 1, Out.size(), stdout);
    return 0;
}
