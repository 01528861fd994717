// linux-order: the Linux collation with the interface of platform-order, so
// that the tools can ask both the same questions. The locale comes from
// LC_ALL, LC_COLLATE or LANG, as for lindavo-sort.
//
//   linux-order [--rules FILE] sort      lines in, the same lines sorted out
//   linux-order [--rules FILE] compare   lines in, taken two by two; -1, 0, 1 out per pair
//
// --rules FILE: ICU rules (UTF-8) in place of the language's generated ones.
// Text is UTF-8; lines end with CR LF in and out.
#include "CollationLocale.h"
#include "LineCollation.h"
#include "QuickSort.h"
#include "SortFilterUtf8.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

std::u16string Decode(std::string_view Utf8)
{
    std::u16string Out;
    if (lindavo::AppendDecodedUtf8(Utf8, Out))
        throw std::runtime_error("input is not UTF-8");
    return Out;
}

std::string ReadAll(std::FILE* File)
{
    std::string Bytes;
    char Buffer[1 << 16];
    for (std::size_t N; (N = std::fread(Buffer, 1, sizeof Buffer, File)) > 0;)
        Bytes.append(Buffer, N);
    return Bytes;
}

std::vector<std::string> ReadLines()
{
    const std::string Text = ReadAll(stdin);
    std::vector<std::string> Lines;
    std::size_t Start = 0;
    for (;;) {
        const std::size_t End = Text.find("\r\n", Start);
        if (End == std::string::npos) {
            if (Start < Text.size())
                Lines.push_back(Text.substr(Start));
            return Lines;
        }
        Lines.push_back(Text.substr(Start, End - Start));
        Start = End + 2;
    }
}

std::u16string ReadRules(const char* Path)
{
    std::ifstream File(Path, std::ios::binary);
    if (!File)
        throw std::runtime_error(std::string("cannot read ") + Path);
    return Decode(std::string(std::istreambuf_iterator<char>(File), {}));
}

void Sort(const lindavo::LineCollation& Collation, std::vector<std::string>& Lines)
{
    std::vector<std::u16string> Wide;
    for (const std::string& Line : Lines)
        Wide.push_back(Decode(Line));
    auto Cmp = [&](std::ptrdiff_t X, std::ptrdiff_t Y) { return Collation.ReferenceCompare(Wide[X], Wide[Y]); };
    auto Exch = [&](std::ptrdiff_t X, std::ptrdiff_t Y) {
        std::swap(Wide[X], Wide[Y]);
        std::swap(Lines[X], Lines[Y]);
    };
    lindavo::QuickSort(0, static_cast<std::ptrdiff_t>(Lines.size()) - 1, Cmp, Exch);
    for (const std::string& Line : Lines)
        std::printf("%s\r\n", Line.c_str());
}

void ComparePairs(const lindavo::LineCollation& Collation, const std::vector<std::string>& Lines)
{
    if (Lines.size() % 2 != 0)
        throw std::runtime_error("compare needs an even number of lines");
    for (std::size_t I = 0; I < Lines.size(); I += 2)
        std::printf("%d\n", Collation.ReferenceCompare(Decode(Lines[I]), Decode(Lines[I + 1])));
}

} // namespace

int main(int Argc, char** Argv)
{
    const char* RulesPath = nullptr;
    if (Argc == 4 && std::string_view(Argv[1]) == "--rules") {
        RulesPath = Argv[2];
        Argv += 2;
        Argc -= 2;
    }
    const std::string_view Mode = Argc == 2 ? Argv[1] : "";
    if (Mode != "sort" && Mode != "compare") {
        std::fputs("usage: linux-order [--rules FILE] sort|compare < lines\n", stderr);
        return 2;
    }
    try {
        const std::string Locale = lindavo::UserCollationLocale();
        const std::optional<lindavo::LineCollation> Collation =
            RulesPath ? std::optional<lindavo::LineCollation>(std::in_place, Locale, ReadRules(RulesPath))
                      : std::optional<lindavo::LineCollation>(std::in_place, Locale);
        std::vector<std::string> Lines = ReadLines();
        if (Mode == "sort")
            Sort(*Collation, Lines);
        else
            ComparePairs(*Collation, Lines);
        return std::fflush(stdout) == 0 ? 0 : 1;
    } catch (const std::exception& Error) {
        std::fprintf(stderr, "linux-order: %s\n", Error.what());
        return 1;
    }
}
