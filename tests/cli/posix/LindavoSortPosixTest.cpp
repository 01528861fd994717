#include "LindavoSortRun.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

// What the POSIX build adds: the locale variables choose the order, and a
// closed or full output is reported.
namespace {

struct LocaleCase {
    const char* Environment;
    const char* Output;
};

class LindavoSortLocaleTest : public LindavoSortTest, public testing::WithParamInterface<LocaleCase> {};

TEST_P(LindavoSortLocaleTest, OrdersForTheUserLocale)
{
    const Outcome Result = Run("côte\ncoté\n", "", GetParam().Environment);
    EXPECT_EQ(Result.Status, 0) << Result.Err;
    EXPECT_EQ(Result.Out, GetParam().Output);
}

INSTANTIATE_TEST_SUITE_P(Environments, LindavoSortLocaleTest, testing::Values(
    LocaleCase {"LC_ALL=fr_FR.UTF-8", "côte\r\ncoté\r\n"},
    LocaleCase {"LC_ALL=en_US.UTF-8", "coté\r\ncôte\r\n"},
    LocaleCase {"LC_ALL= LC_COLLATE=fr_FR.UTF-8 LANG=en_US.UTF-8", "côte\r\ncoté\r\n"},
    LocaleCase {"LC_ALL= LANG=fr_CA.UTF-8", "côte\r\ncoté\r\n"},
    LocaleCase {"LC_ALL=C LANG=fr_FR.UTF-8", "coté\r\ncôte\r\n"},
    // Names no locale has, even ones ICU cannot parse: the neutral order.
    LocaleCase {"LC_ALL=zz_ZZ.UTF-8", "coté\r\ncôte\r\n"},
    LocaleCase {"LC_ALL=abcdefghijkl", "coté\r\ncôte\r\n"},
    LocaleCase {"LC_ALL=aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                "coté\r\ncôte\r\n"}));

TEST_F(LindavoSortTest, ReportsWriteFailures)
{
    for (const char* Redirect : {">&-", "> /dev/full"}) {
        const Outcome Result = Run("b\na\n", "", "LC_ALL=fr_FR.UTF-8", Redirect);
        EXPECT_EQ(Result.Status, 1) << Redirect;
        EXPECT_NE(Result.Err.find("écriture de la sortie impossible"), std::string::npos) << Redirect;
    }
}

struct TunablesCase {
    const char* Name;
    const char* Before; // nullptr: not set
    const char* Seen;
};

class LindavoSortTunablesTest : public LindavoSortTest, public testing::WithParamInterface<TunablesCase> {};

// The filter runs with huge pages asked for, once, and a setting of the
// user's own stays as it is. What it runs with is read from its process
// while it waits for input.
TEST_P(LindavoSortTunablesTest, RunsWithHugePagesAskedFor)
{
    const TunablesCase& C = GetParam();
    const std::string Set = C.Before ? std::string("GLIBC_TUNABLES='") + C.Before + "'" : "-u GLIBC_TUNABLES";
    // Nothing of the pipeline holds the test's own output open once it ends.
    const std::string Script = "sleep 5 2> /dev/null | env " + Set + " '" LINDAVO_SORT_PATH "' > /dev/null 2>&1 & pid=$!\n"
        "for try in $(seq 100); do\n"
        "    seen=$(tr '\\0' '\\n' < /proc/$pid/environ | sed -n 's/^GLIBC_TUNABLES=//p')\n"
        "    case $seen in *hugetlb*) break ;; esac\n"
        "    sleep 0.02\n"
        "done\n"
        "kill $pid\n"
        "printf %s \"$seen\"\n";
    std::ofstream(Dir / "watch.sh") << Script;
    ASSERT_EQ(std::system(("sh '" + (Dir / "watch.sh").string() + "' > '" + (Dir / "seen").string() + "'").c_str()), 0);
    EXPECT_EQ(Slurp(Dir / "seen"), C.Seen);
    // And it still sorts, its arguments intact.
    const Outcome Result = Run("b\na\n", "", Set + " LC_ALL=fr_FR.UTF-8");
    EXPECT_EQ(Result.Status, 0) << Result.Err;
    EXPECT_EQ(Result.Out, "a\r\nb\r\n");
    EXPECT_EQ(Run("", "--version", Set).Status, 0);
}

INSTANTIATE_TEST_SUITE_P(Settings, LindavoSortTunablesTest, testing::Values(
    TunablesCase {"Unset", nullptr, "glibc.malloc.hugetlb=1"},
    TunablesCase {"Empty", "", "glibc.malloc.hugetlb=1"},
    TunablesCase {"UsersOwnKept", "glibc.malloc.hugetlb=0", "glibc.malloc.hugetlb=0"}),
    [](const auto& Info) { return std::string(Info.param.Name); });

} // namespace
