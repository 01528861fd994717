// Writes a hostile list of N lines (UTF-8, CR LF) on stdout, for timing
// lindavo-sort on it: lindavo_hostile_list N > hostile.txt
#include "HostileList.h"
#include "SortFilterUtf8.h"

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs("usage: lindavo_hostile_list LINES > list.txt\n", stderr);
        return 2;
    }
    const std::size_t Count = std::strtoull(argv[1], nullptr, 10);
    std::string Bytes;
    lindavo::AppendUtf8(lindavo::testing::HostileText(Count), Bytes);
    return std::fwrite(Bytes.data(), 1, Bytes.size(), stdout) == Bytes.size() ? 0 : 1;
}
