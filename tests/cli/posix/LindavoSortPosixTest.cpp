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

// The filter runs as started, with the environment it was given, so that a
// tool that watches it (a debugger, a memory checker) sees the process it
// started. Read from its process once it waits for input.
TEST_F(LindavoSortTest, KeepsTheEnvironmentItWasGiven)
{
    // Nothing of the pipeline holds the test's own output open once it ends.
    const std::string Script = "sleep 5 2> /dev/null | env -u GLIBC_TUNABLES LINDAVO_MARK=1 '" LINDAVO_SORT_PATH "' > /dev/null 2>&1 & pid=$!\n"
        "for try in $(seq 250); do\n"
        "    case $(cat /proc/$pid/wchan) in *pipe_read*) break ;; esac\n"
        "    sleep 0.02\n"
        "done\n"
        "tr '\\0' '\\n' < /proc/$pid/environ | grep -E '^(LINDAVO_MARK|GLIBC_TUNABLES)='\n"
        "kill $pid\n";
    std::ofstream(Dir / "watch.sh") << Script;
    ASSERT_EQ(std::system(("sh '" + (Dir / "watch.sh").string() + "' > '" + (Dir / "seen").string() + "'").c_str()), 0);
    EXPECT_EQ(Slurp(Dir / "seen"), "LINDAVO_MARK=1\n");
}

} // namespace
