#include "LindavoSortRun.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <sys/wait.h>

// What the POSIX build adds: the locale variables choose the order, streams
// and files fail as POSIX systems make them fail, and a replaced file keeps
// what made it the file it was.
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

INSTANTIATE_TEST_SUITE_P(
    Environments, LindavoSortLocaleTest,
    testing::Values(LocaleCase{"LC_ALL=fr_FR.UTF-8", "côte\r\ncoté\r\n"},
                    LocaleCase{"LC_ALL=en_US.UTF-8", "coté\r\ncôte\r\n"},
                    LocaleCase{"LC_ALL= LC_COLLATE=fr_FR.UTF-8 LANG=en_US.UTF-8", "côte\r\ncoté\r\n"},
                    LocaleCase{"LC_ALL= LANG=fr_CA.UTF-8", "côte\r\ncoté\r\n"},
                    LocaleCase{"LC_ALL=C LANG=fr_FR.UTF-8", "coté\r\ncôte\r\n"},
                    // Names no locale has, even ones ICU cannot parse: the neutral order.
                    LocaleCase{"LC_ALL=zz_ZZ.UTF-8", "coté\r\ncôte\r\n"},
                    LocaleCase{"LC_ALL=abcdefghijkl", "coté\r\ncôte\r\n"},
                    LocaleCase{"LC_ALL="
                               "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"
                               "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                               "coté\r\ncôte\r\n"}));

struct StreamCase {
    const char* Name;
    const char* Redirect;
    const char* Err;
};

class LindavoSortStreamTest : public LindavoSortTest, public testing::WithParamInterface<StreamCase> {};

TEST_P(LindavoSortStreamTest, SaysWhatHappened)
{
    const Outcome Result = Run("b\na\n", "", "LC_ALL=fr_FR.UTF-8", GetParam().Redirect);
    EXPECT_EQ(Result.Status, 2);
    EXPECT_EQ(Result.Err, GetParam().Err);
}

INSTANTIATE_TEST_SUITE_P(Streams, LindavoSortStreamTest,
                         testing::Values(StreamCase{"ClosedOutput", ">&-", "lindavo-sort : sortie standard : fermée\n"},
                                         StreamCase{"ClosedInput", "<&-", "lindavo-sort : entrée standard : fermée\n"},
                                         StreamCase{"FullDisk", "> /dev/full",
                                                    "lindavo-sort : sortie standard : disque plein\n"}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// A reader that quits early ends the filter as it ends any: by SIGPIPE, which
// the shell reports as status 141, without a word, also when the filter was
// started with that signal ignored.
TEST_F(LindavoSortTest, EndsQuietlyWhenTheReaderGoes)
{
    std::string Input;
    for (int I = 0; I < 100'000; ++I)
        Input += "ligne " + std::to_string(I) + "\n";
    const std::string In = WriteInput(Input).string();
    for (const std::string Trap : {"", "trap '' PIPE; "}) {
        const std::string Command = "bash -c \"" + Trap + "LC_ALL=fr_FR.UTF-8 '" LINDAVO_SORT_PATH "' '" + In + "' 2> '"
                                    + (Dir / "err").string() + "' | head -c 1 > /dev/null; exit \\${PIPESTATUS[0]}\"";
        const int Raw = std::system(Command.c_str());
        EXPECT_EQ(WIFEXITED(Raw) ? WEXITSTATUS(Raw) : -1, 141) << Trap;
        EXPECT_EQ(Slurp(Dir / "err"), "") << Trap;
    }
}

// A reason the filter has no words of its own for is the system's, in the
// user's language.
TEST_F(LindavoSortTest, GivesTheSystemsReason)
{
    std::ofstream(Dir / "f.txt") << "a\n";
    const std::string Path = (Dir / "f.txt" / "x").string();
    EXPECT_EQ(Run("", "'" + Path + "'").Err, "lindavo-sort : " + Path + " : N'est pas un dossier\n");
    EXPECT_EQ(Run("", "'" + Path + "'", "LC_ALL=C").Err, "lindavo-sort : " + Path + " : Not a directory\n");
}

// A write that fails halfway (a file size limit here) leaves the old file as
// it was, and no part of the new one.
TEST_F(LindavoSortTest, FailedWriteKeepsTheOldFile)
{
    std::string Input;
    for (int I = 0; I < 100'000; ++I)
        Input += "ligne " + std::to_string(I) + "\n";
    std::filesystem::create_directories(Work());
    std::ofstream(Work() / "entrée.txt") << Input;
    std::ofstream(Work() / "ancien.txt") << "ancien contenu\n";
    // A signal would end the program before it could clean up; ignored, the
    // write fails with an error instead.
    const std::string Command = "cd '" + Work().string()
                                + "' && trap '' XFSZ && ulimit -f 64 && LC_ALL=fr_FR.UTF-8 '" LINDAVO_SORT_PATH
                                  "' -o ancien.txt entrée.txt 2> '"
                                + (Dir / "err").string() + "'";
    const int Raw = std::system(("sh -c \"" + Command + "\"").c_str());
    EXPECT_EQ(WIFEXITED(Raw) ? WEXITSTATUS(Raw) : -1, 2);
    EXPECT_TRUE(Slurp(Dir / "err").starts_with("lindavo-sort : ancien.txt : ")) << Slurp(Dir / "err");
    EXPECT_EQ(Slurp(Work() / "ancien.txt"), "ancien contenu\n");
    std::set<std::string> Left;
    for (const auto& Entry : std::filesystem::directory_iterator(Work()))
        Left.insert(Entry.path().filename().string());
    EXPECT_EQ(Left, (std::set<std::string>{"ancien.txt", "entrée.txt"}));
}

// Writing into a file keeps it what it is: the same inode, so that a hard
// link shows the new text, with its permissions; a new file gets those of any
// new file; a link is followed to the file it names, and a dangling one makes
// that file.
TEST_F(LindavoSortTest, WritesIntoTheFileItself)
{
    std::filesystem::create_directories(Work());
    std::ofstream(Work() / "liste.txt") << "b\na\n";
    std::filesystem::permissions(Work() / "liste.txt", std::filesystem::perms(0640));
    std::filesystem::create_hard_link(Work() / "liste.txt", Work() / "autre-nom.txt");
    std::filesystem::create_symlink("liste.txt", Work() / "lien.txt");
    struct stat Before {};
    ASSERT_EQ(::stat((Work() / "liste.txt").c_str(), &Before), 0);
    EXPECT_EQ(RunWith({"-o", "lien.txt", "lien.txt"}).Status, 0);
    EXPECT_TRUE(std::filesystem::is_symlink(Work() / "lien.txt"));
    EXPECT_EQ(Slurp(Work() / "autre-nom.txt"), "a\r\nb\r\n");
    struct stat After {};
    ASSERT_EQ(::stat((Work() / "liste.txt").c_str(), &After), 0);
    EXPECT_EQ(After.st_ino, Before.st_ino);
    EXPECT_EQ(std::filesystem::status(Work() / "liste.txt").permissions(), std::filesystem::perms(0640));
    // Shorter than before: the rest of the old text goes.
    EXPECT_EQ(RunWith({"-u", "-o", "liste.txt"}, "a\nA\n").Status, 0);
    EXPECT_EQ(Slurp(Work() / "liste.txt"), "a\r\n");

    const std::string Command =
        "cd '" + Work().string() + "' && umask 027 && '" LINDAVO_SORT_PATH "' -o nouveau.txt liste.txt";
    ASSERT_EQ(std::system(Command.c_str()), 0);
    EXPECT_EQ(std::filesystem::status(Work() / "nouveau.txt").permissions(), std::filesystem::perms(0640));

    std::filesystem::create_symlink("cible.txt", Work() / "pendant.txt");
    EXPECT_EQ(RunWith({"-o", "pendant.txt"}, "b\na\n").Status, 0);
    EXPECT_TRUE(std::filesystem::is_symlink(Work() / "pendant.txt"));
    EXPECT_EQ(Slurp(Work() / "cible.txt"), "a\r\nb\r\n");

    std::filesystem::create_symlink("boucle-b", Work() / "boucle-a");
    std::filesystem::create_symlink("boucle-a", Work() / "boucle-b");
    const Outcome Loop = RunWith({"-o", "boucle-a"}, "b\na\n");
    EXPECT_EQ(Loop.Status, 2);
    EXPECT_EQ(Loop.Err, "lindavo-sort : boucle-a : trop de liens symboliques\n");
}

// Another user may sort a file they may write in place wherever it is: in a
// folder they may not write, or in a sticky one, the file stays its owner's.
TEST_F(LindavoSortTest, SortsInPlaceInFoldersItMayNotWrite)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to act as another user";
    for (const auto Mode : {std::filesystem::perms(0555), std::filesystem::perms(01777)}) {
        const std::filesystem::path Folder = Dir / "dossier";
        std::filesystem::remove_all(Folder);
        std::filesystem::create_directories(Folder);
        std::ofstream(Folder / "liste.txt") << "b\na\n";
        std::filesystem::permissions(Folder / "liste.txt", std::filesystem::perms(0666));
        std::filesystem::permissions(Folder, Mode);
        std::filesystem::permissions(Dir, std::filesystem::perms(0755));
        const std::string Command = "setpriv --reuid=nobody --regid=nogroup --clear-groups '" LINDAVO_SORT_PATH "' -o '"
                                    + (Folder / "liste.txt").string() + "' '" + (Folder / "liste.txt").string() + "'";
        EXPECT_EQ(std::system(Command.c_str()), 0) << static_cast<int>(Mode);
        EXPECT_EQ(Slurp(Folder / "liste.txt"), "a\r\nb\r\n");
        struct stat Info {};
        ASSERT_EQ(::stat((Folder / "liste.txt").c_str(), &Info), 0);
        EXPECT_EQ(Info.st_uid, 0u);
        std::filesystem::permissions(Folder, std::filesystem::perms(0755));
    }
}

// A signal while the text is sorted in pieces, with -o: the file keeps its
// old text and the scratch folder stays empty. The input stays open, so the
// signal comes while pieces are being written.
TEST_F(LindavoSortTest, SignalLeavesNothingBehind)
{
    std::string Input;
    for (int I = 0; I < 20'000; ++I)
        Input += "ligne " + std::to_string(I * 7919 % 20'000) + "\n";
    const std::filesystem::path In = WriteInput(Input);
    std::filesystem::create_directories(Work() / "tmp");
    for (const char* Signal : {"INT", "TERM", "HUP"}) {
        std::ofstream(Work() / "ancien.txt") << "ancien contenu\n";
        // With job control, the shell leaves SIGINT to the program it starts.
        const std::string Script = "set -m\n(cat '" + In.string()
                                   + "'; sleep 3) | LC_ALL=fr_FR.UTF-8 '" LINDAVO_SORT_PATH "' -S 64K -T '"
                                   + (Work() / "tmp").string() + "' -o '" + (Work() / "ancien.txt").string()
                                   + "' & pid=$!\n"
                                     "sleep 1\nkill -"
                                   + Signal + " $pid\nwait $pid\necho $? > '" + (Dir / "status").string() + "'\n";
        std::ofstream(Dir / "signal.sh") << Script;
        std::system(("bash '" + (Dir / "signal.sh").string() + "'").c_str());
        EXPECT_NE(Slurp(Dir / "status"), "0\n") << Signal;
        EXPECT_TRUE(Slurp(Work() / "ancien.txt") == "ancien contenu\n") << Signal;
        EXPECT_TRUE(std::filesystem::is_empty(Work() / "tmp")) << Signal;
        std::set<std::string> Left;
        for (const auto& Entry : std::filesystem::directory_iterator(Work()))
            Left.insert(Entry.path().filename().string());
        EXPECT_EQ(Left, (std::set<std::string>{"ancien.txt", "tmp"})) << Signal;
    }
}

// The filter runs as started, with the environment it was given, so that a
// tool that watches it (a debugger, a memory checker) sees the process it
// started. Read from its process once it waits for input.
TEST_F(LindavoSortTest, KeepsTheEnvironmentItWasGiven)
{
    // Nothing of the pipeline holds the test's own output open once it ends.
    const std::string Script = "sleep 5 2> /dev/null | env -u GLIBC_TUNABLES LINDAVO_MARK=1 '" LINDAVO_SORT_PATH
                               "' > /dev/null 2>&1 & pid=$!\n"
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
