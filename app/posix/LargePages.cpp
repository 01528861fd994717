#include "LargePages.h"

#include <climits>
#include <cstdlib>
#include <string>
#include <string_view>

#include <unistd.h>

void RestartWithLargePages(char** argv)
{
    constexpr std::string_view Variable = "GLIBC_TUNABLES";
    constexpr std::string_view Setting = "glibc.malloc.hugetlb";
    const char* const Before = std::getenv(Variable.data());
    const std::string Old = Before ? Before : "";
    // Whatever the user set for it stays as set; this also ends the restart.
    if (Old.find(Setting) != std::string::npos)
        return;
    const std::string New = (Old.empty() ? "" : Old + ":") + std::string(Setting) + "=1";
    if (setenv(Variable.data(), New.c_str(), 1) != 0)
        return;
    // Started by its own path, so that the process keeps its name.
    std::string Program(PATH_MAX, '\0');
    const ssize_t Length = readlink("/proc/self/exe", Program.data(), Program.size());
    if (Length > 0 && static_cast<std::size_t>(Length) < Program.size()) {
        Program.resize(static_cast<std::size_t>(Length));
        execv(Program.c_str(), argv);
    }
    // Still here: carry on as started.
    if (Before)
        setenv(Variable.data(), Old.c_str(), 1);
    else
        unsetenv(Variable.data());
}
