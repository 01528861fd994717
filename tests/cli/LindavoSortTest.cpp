/*
 * Runs the lindavo-sort command through the fixture's Run and RunWith and checks its exit status,
 * standard output and standard error against tables of cases. Three parameterized suites cover
 * text piped to standard input, invalid UTF-8 with the byte offset the error must name, and full
 * command lines run in a work folder seeded with named files. The remaining tests feed long or
 * very large inputs. Across the tables, status 0 is success, 1 a check that found a misplaced or
 * doubled line, and 2 a refusal; output lines end in CRLF unless -l or --lf is given.
 */
#include "LindavoSortRun.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// One standard-input case: Name labels it in the test name, Input is piped in, and Output is the
// exact text expected back.
struct FilterCase {
    const char* Name;
    std::string Input;
    std::string Output;
};

// The fixture joined to a table of FilterCase values; WritesTheSortedText runs once for each
// value.
class LindavoSortFilterTest : public LindavoSortTest, public testing::WithParamInterface<FilterCase> {};

TEST_P(LindavoSortFilterTest, WritesTheSortedText)
{
    const Outcome Result = Run(GetParam().Input);
    // The error text is printed with a failing status to show why the run failed.
    EXPECT_EQ(Result.Status, 0) << Result.Err;
    // FrenchAccents expects côte before coté: accents are weighed from the end of the word, as in
    // the French order that the tables take to be the user's.
    EXPECT_EQ(Result.Out, GetParam().Output);
    EXPECT_EQ(Result.Err, "");
}

// Each of LF, CR and CRLF ends a line, but LF then CR is two breaks, so MixedBreaks holds five
// lines; the last one is empty and sorts first. A missing final break is added and empty lines are
// kept. Lines that differ only in case come out here in the reverse of their input order, as in
// EqualLinesReverse and with Pomme before pomme in List. WordMarks shows the hyphen weighing
// almost nothing: porte-monnaie compares as portemonnaie, so it falls after portefeuille (f before
// m) and before porter (e before r).
INSTANTIATE_TEST_SUITE_P(
    Texts, LindavoSortFilterTest,
    testing::Values(
        FilterCase{"List", "pomme\r\nPoire\r\nabricot\r\nPomme\r\nbanane\r\n",
                   "abricot\r\nbanane\r\nPoire\r\nPomme\r\npomme\r\n"},
        FilterCase{"Empty", "", ""}, FilterCase{"NoFinalBreak", "banana", "banana\r\n"},
        FilterCase{"OnlyBreak", "\r\n", "\r\n"},
        FilterCase{"MixedBreaks", "d\nc\rb\r\na\n\r", "\r\na\r\nb\r\nc\r\nd\r\n"},
        FilterCase{"EmptyLinesKept", "b\r\n\r\na\r\n\r\n\r\n", "\r\n\r\n\r\na\r\nb\r\n"},
        FilterCase{"FrenchAccents", "côté\ncoté\ncôte\ncote\n", "cote\r\ncôte\r\ncoté\r\ncôté\r\n"},
        FilterCase{"WordMarks", "porter\nporte-monnaie\nportefeuille\n", "portefeuille\r\nporte-monnaie\r\nporter\r\n"},
        FilterCase{"EqualLinesReverse", "Paris\r\nparis\r\nPARIS", "PARIS\r\nparis\r\nParis\r\n"},
        FilterCase{"NulAndAstral", std::string("b\0x\n\xF0\x9F\x98\x80\na\n", 10), NulAndAstralSorted},
        // A byte-order mark stays at the very start; the lines sort without it.
        FilterCase{"ByteOrderMark", "\xEF\xBB\xBFpomme\r\nabricot\r\nbanane",
                   "\xEF\xBB\xBF"
                   "abricot\r\nbanane\r\npomme\r\n"},
        FilterCase{"ByteOrderMarkOnly", "\xEF\xBB\xBF", "\xEF\xBB\xBF"},
        FilterCase{"ByteOrderMarkAndEmptyLine", "\xEF\xBB\xBF\r\n", "\xEF\xBB\xBF\r\n"},
        FilterCase{"ByteOrderMarkBeforeEmptyLines", "\xEF\xBB\xBF\nb\n\na\n", "\xEF\xBB\xBF\r\n\r\na\r\nb\r\n"}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// One invalid input, with the offset, counted in bytes from 0, that the error must name.
struct InvalidCase {
    const char* Name;
    std::string Input;
    std::size_t Offset;
};

class LindavoSortInvalidTest : public LindavoSortTest, public testing::WithParamInterface<InvalidCase> {};

TEST_P(LindavoSortInvalidTest, RefusesAndNamesTheOffset)
{
    const Outcome Result = Run(GetParam().Input);
    // Status 2 and nothing on standard output: the input is refused as a whole, not sorted in
    // part.
    EXPECT_EQ(Result.Status, 2);
    EXPECT_EQ(Result.Out, "");
    // The message names standard input and ends in a line break.
    EXPECT_EQ(Result.Err,
              "lindavo-sort : entrée standard : UTF-8 invalide à l'octet " + std::to_string(GetParam().Offset) + "\n");
}

// Each offset is where the bad sequence starts. caf is 3 bytes before the Latin-1 é, and a with
// CRLF is 3 bytes before the overlong C0 AF. ok with CRLF is 4 bytes before the encoded surrogate,
// and the cut-off E2 82 is named at its lead byte, 3. The mark's 3 bytes plus caf give 6, and Late
// checks that an offset far past the first megabytes is still exact.
INSTANTIATE_TEST_SUITE_P(Inputs, LindavoSortInvalidTest,
                         testing::Values(InvalidCase{"Latin1", "caf\xE9\r\nthé\r\n", 3},
                                         InvalidCase{"Overlong", "a\r\n\xC0\xAF", 3},
                                         InvalidCase{"Surrogate", "ok\r\n\xED\xA0\x80", 4},
                                         InvalidCase{"CutOff", "fin\xE2\x82", 3},
                                         // Offsets count the byte-order mark too.
                                         InvalidCase{"AfterByteOrderMark",
                                                     "\xEF\xBB\xBF"
                                                     "caf\xE9",
                                                     6},
                                         // Far into a large input, after valid text.
                                         InvalidCase{"Late", std::string(3'000'000, 'a') + "\xFF", 3'000'000}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// The files the command lines of the table name, in the folder they run in.
const std::vector<std::pair<std::string, std::string>> CommandFiles = {
    {"fruits.txt", "pomme\r\nPoire\r\nabricot\r\nbanane\r\n"},
    // No break after its last line, which stays a line of its own.
    {"légumes.txt", "navet\nAil\r\nchou"},
    // A lone CR at the end, then a file that starts with an empty line.
    {"cr.txt", "b\r"},
    {"lf.txt", "\na\n"},
    {"列表.txt", "\xEF\xBB\xBFzèbre\r\nÉcole\r\n"},
    {"tri-été.txt", "été\nÉtat\n"},
    {"trié.txt", "abricot\nbanane\nPoire\npomme\n"},
    {"désordre.txt", "abricot\nPoire\nbanane\n"},
    {"doubles.txt", "abricot\nParis\nzèbre\nparis\nPARIS\n"},
    {"accents.txt", "zoo\nöl\ncôte\ncoté\n"},
    {"invalide.txt", "ok\ncaf\xE9\n"},
};

// fruits.txt sorted: case is ignored, so Poire falls between banane and pomme.
const std::string FruitsSorted = "abricot\r\nbanane\r\nPoire\r\npomme\r\n";
// Follows each message about the command line itself: an unknown or ambiguous option (--l fits
// both --locale and --lf), a missing -o name, a value given to --reverse, or options that clash.
// File, input and locale errors end without it.
const std::string TryHelp = "Essayez « lindavo-sort --help ».\n";

// One command line: its arguments, the text piped to it, and the exact status, output and error it
// must give.
struct CommandCase {
    const char* Name;
    std::vector<std::string> Args;
    std::string Input;
    int Status;
    std::string Out;
    std::string Err;
    // A file the command writes (or replaces) and what it holds after it:
    // nothing when it must not be there.
    std::string Written = {};
    // The file is compared whole with Slurp; nullopt makes the test require that Written does not
    // exist, as after a failed -o.
    std::optional<std::string> WrittenBytes = {};
};

// On Windows, a path built from std::string reads it in the narrow code page; going through
// std::u8string makes names such as 列表.txt be taken as UTF-8.
std::filesystem::path Utf8Path(const std::string& Name)
{
    return std::u8string(Name.begin(), Name.end());
}

class LindavoSortCommandTest : public LindavoSortTest, public testing::WithParamInterface<CommandCase> {};

// Relative names in Args resolve to the seeded files. -o may name one of the inputs, as in
// OutputInPlace, or a new file.
TEST_P(LindavoSortCommandTest, AnswersAsTheTableSays)
{
    const CommandCase& C = GetParam();
    // The folder lets cases pass a folder name as an input or as the output.
    std::filesystem::create_directories(Work() / "dossier");
    // Names the folder may hold after the run: the folder itself, the seeded files and, further
    // on, the written file. Scratch files of a sort spilled with -S 1b must all be gone, and so
    // must any partial output.
    std::set<std::filesystem::path> Before{Utf8Path("dossier")};
    // Every case starts from the same bytes, written in binary mode so that their LF, CR and CRLF
    // breaks reach the command as given.
    for (const auto& [Name, Bytes] : CommandFiles) {
        std::ofstream(Work() / Utf8Path(Name), std::ios::binary) << Bytes;
        Before.insert(Utf8Path(Name));
    }
    const Outcome Result = RunWith(C.Args, C.Input);
    EXPECT_EQ(Result.Status, C.Status) << Result.Err;
    EXPECT_EQ(Result.Out, C.Out);
    EXPECT_EQ(Result.Err, C.Err);
    // An empty Written name means the case checks no file.
    if (!C.Written.empty()) {
        const std::filesystem::path Written = Work() / Utf8Path(C.Written);
        // exists must match whether bytes are expected, so a failed command leaves no partial
        // output file.
        EXPECT_EQ(std::filesystem::exists(Written), C.WrittenBytes.has_value());
        if (C.WrittenBytes) {
            EXPECT_EQ(Slurp(Written), *C.WrittenBytes);
        }
        // The written file is allowed to remain in the folder.
        Before.insert(Utf8Path(C.Written));
    }
    // Nothing else is left behind, such as a file half written.
    for (const auto& Entry : std::filesystem::directory_iterator(Work()))
        EXPECT_TRUE(Before.contains(Entry.path().filename())) << Entry.path().filename();
}

INSTANTIATE_TEST_SUITE_P(
    CommandLines, LindavoSortCommandTest,
    testing::Values(
        CommandCase{"OneFile", {"fruits.txt"}, "", 0, FruitsSorted, ""},
        CommandCase{"FilesTogether",
                    {"fruits.txt", "légumes.txt"},
                    "",
                    0,
                    "abricot\r\nAil\r\nbanane\r\nchou\r\nnavet\r\nPoire\r\npomme\r\n",
                    ""},
        CommandCase{
            "DashIsStandardInput", {"légumes.txt", "-"}, "cerise\n", 0, "Ail\r\ncerise\r\nchou\r\nnavet\r\n", ""},
        CommandCase{"BreakOnEachSideOfTwoFiles", {"cr.txt", "lf.txt"}, "", 0, "\r\na\r\nb\r\n", ""},
        CommandCase{"UnicodeNamesAndMark",
                    {"tri-été.txt", "列表.txt"},
                    "",
                    0,
                    "\xEF\xBB\xBF"
                    "École\r\nÉtat\r\nété\r\nzèbre\r\n",
                    ""},
        CommandCase{"Reverse", {"--reverse", "fruits.txt"}, "", 0, "pomme\r\nPoire\r\nbanane\r\nabricot\r\n", ""},
        CommandCase{"OptionAfterFile", {"fruits.txt", "-r"}, "", 0, "pomme\r\nPoire\r\nbanane\r\nabricot\r\n", ""},
        CommandCase{"EndOfOptions", {"--", "-r"}, "", 2, "", "lindavo-sort : -r : fichier introuvable\n"},
        // Of equal lines, the one read first, whatever place the sort gave it.
        CommandCase{"UniqueKeepsTheFirstRead", {"-u", "doubles.txt"}, "", 0, "abricot\r\nParis\r\nzèbre\r\n", ""},
        CommandCase{"UniqueReverse", {"-ru", "doubles.txt"}, "", 0, "zèbre\r\nParis\r\nabricot\r\n", ""},
        CommandCase{"UniqueInFileOrder",
                    {"--unique", "-", "doubles.txt"},
                    "PARIS\nAbricot\n",
                    0,
                    "Abricot\r\nPARIS\r\nzèbre\r\n",
                    ""},
        CommandCase{"LineFeeds", {"-ul", "doubles.txt"}, "", 0, "abricot\nParis\nzèbre\n", ""},
        CommandCase{"LineFeedsLong", {"--lf", "fruits.txt"}, "", 0, "abricot\nbanane\nPoire\npomme\n", ""},
        CommandCase{"Output", {"-o", "sortie.txt", "fruits.txt"}, "", 0, "", "", "sortie.txt", FruitsSorted},
        CommandCase{"OutputInPlace",
                    {"-u", "--output=doubles.txt", "doubles.txt"},
                    "",
                    0,
                    "",
                    "",
                    "doubles.txt",
                    "abricot\r\nParis\r\nzèbre\r\n"},
        CommandCase{
            "OutputGrouped", {"-ruo列表.txt", "列表.txt"}, "", 0, "", "", "列表.txt", "\xEF\xBB\xBFzèbre\r\nÉcole\r\n"},
        CommandCase{"OutputDash", {"-o", "-", "fruits.txt"}, "", 0, FruitsSorted, ""},
        CommandCase{"CheckSorted", {"-c", "trié.txt"}, "", 0, "", ""},
        CommandCase{"CheckReports",
                    {"--check", "désordre.txt"},
                    "",
                    1,
                    "",
                    "lindavo-sort : désordre.txt : ligne 3 mal placée : banane\n"},
        CommandCase{"CheckQuiet", {"-C", "désordre.txt"}, "", 1, "", ""},
        CommandCase{"CheckQuietLong", {"--check=quiet", "désordre.txt"}, "", 1, "", ""},
        CommandCase{"CheckEqualLines", {"-c"}, "a\nParis\nparis\n", 0, "", ""},
        CommandCase{"CheckUnique",
                    {"-cu"},
                    "a\nParis\nparis\n",
                    1,
                    "",
                    "lindavo-sort : entrée standard : ligne 3 en double : paris\n"},
        CommandCase{"CheckReverse", {"-c", "-r"}, "b\r\nA\r\n", 0, "", ""},
        CommandCase{"CheckReverseReports",
                    {"-rc"},
                    "a\nb\n",
                    1,
                    "",
                    "lindavo-sort : entrée standard : ligne 2 mal placée : b\n"},
        // The order of the language named, not the user's (French here).
        CommandCase{"LocaleTag", {"--locale=en-US", "accents.txt"}, "", 0, "coté\r\ncôte\r\nöl\r\nzoo\r\n", ""},
        CommandCase{
            "LocalePosixName", {"--locale", "sv_SE.UTF-8", "accents.txt"}, "", 0, "coté\r\ncôte\r\nzoo\r\nöl\r\n", ""},
        CommandCase{"LocaleFrench", {"--locale=fr", "accents.txt"}, "", 0, "côte\r\ncoté\r\nöl\r\nzoo\r\n", ""},
        CommandCase{"LocaleNeutral", {"--locale=C", "accents.txt"}, "", 0, "coté\r\ncôte\r\nöl\r\nzoo\r\n", ""},
        CommandCase{"LocaleChecks",
                    {"--locale=sv-SE", "-c", "accents.txt"},
                    "",
                    1,
                    "",
                    "lindavo-sort : accents.txt : ligne 3 mal placée : côte\n"},
        CommandCase{"MissingFile",
                    {"fruits.txt", "absent.txt"},
                    "",
                    2,
                    "",
                    "lindavo-sort : absent.txt : fichier introuvable\n"},
        CommandCase{"Folder", {"dossier"}, "", 2, "", "lindavo-sort : dossier : c'est un dossier, pas un fichier\n"},
        CommandCase{"InvalidInSecondFile",
                    {"fruits.txt", "invalide.txt"},
                    "",
                    2,
                    "",
                    "lindavo-sort : invalide.txt : UTF-8 invalide à l'octet 6\n"},
        CommandCase{"NoOutputOnFailure",
                    {"-o", "sortie.txt", "fruits.txt", "invalide.txt"},
                    "",
                    2,
                    "",
                    "lindavo-sort : invalide.txt : UTF-8 invalide à l'octet 6\n",
                    "sortie.txt",
                    std::nullopt},
        CommandCase{"FailureKeepsTheFile",
                    {"-o", "fruits.txt", "fruits.txt", "absent.txt"},
                    "",
                    2,
                    "",
                    "lindavo-sort : absent.txt : fichier introuvable\n",
                    "fruits.txt",
                    CommandFiles[0].second},
        CommandCase{"OutputIsFolder",
                    {"-o", "dossier", "fruits.txt"},
                    "",
                    2,
                    "",
                    "lindavo-sort : dossier : c'est un dossier, pas un fichier\n"},
        CommandCase{"OutputFolderMissing",
                    {"-o", "absent/sortie.txt", "fruits.txt"},
                    "",
                    2,
                    "",
                    "lindavo-sort : absent/sortie.txt : dossier introuvable\n"},
        CommandCase{
            "UnknownOption", {"-x", "fruits.txt"}, "", 2, "", "lindavo-sort : option inconnue « -x »\n" + TryHelp},
        CommandCase{
            "UnknownLongOption", {"--vérsion"}, "", 2, "", "lindavo-sort : option inconnue « --vérsion »\n" + TryHelp},
        CommandCase{
            "UnknownLocale", {"--locale=xx-YY", "fruits.txt"}, "", 2, "", "lindavo-sort : langue inconnue « xx-YY »\n"},
        CommandCase{"MalformedLocale",
                    {"--locale=français", "fruits.txt"},
                    "",
                    2,
                    "",
                    "lindavo-sort : langue inconnue « français »\n"},
        CommandCase{"OutputWithoutName",
                    {"fruits.txt", "-o"},
                    "",
                    2,
                    "",
                    "lindavo-sort : il manque le nom de fichier de l'option « -o »\n" + TryHelp},
        CommandCase{"ValueNotTaken",
                    {"--reverse=oui"},
                    "",
                    2,
                    "",
                    "lindavo-sort : pas de valeur pour l'option « --reverse »\n" + TryHelp},
        CommandCase{"UnknownCheck",
                    {"--check=bruyant"},
                    "",
                    2,
                    "",
                    "lindavo-sort : --check ne prend que « quiet », « silent » ou « diagnose-first », pas « bruyant »\n"
                        + TryHelp},
        CommandCase{"TwoOutputs",
                    {"-o", "a.txt", "-o", "b.txt"},
                    "",
                    2,
                    "",
                    "lindavo-sort : une seule sortie peut être donnée (-o)\n" + TryHelp},
        CommandCase{"CheckWithOutput",
                    {"-c", "-o", "sortie.txt", "trié.txt"},
                    "",
                    2,
                    "",
                    "lindavo-sort : --check n'écrit rien : -o ne va pas avec lui\n" + TryHelp},
        CommandCase{"CheckTwoFiles",
                    {"-c", "trié.txt", "fruits.txt"},
                    "",
                    2,
                    "",
                    "lindavo-sort : --check ne vérifie qu'un fichier à la fois\n" + TryHelp},
        // Equal lines in the order they came: asked for, or when the text is
        // sorted in pieces (-S 1b: a line a piece) merged from scratch files.
        CommandCase{"Stable", {"-s", "doubles.txt"}, "", 0, "abricot\r\nParis\r\nparis\r\nPARIS\r\nzèbre\r\n", ""},
        CommandCase{"StableReverse",
                    {"--stable", "-r", "doubles.txt"},
                    "",
                    0,
                    "zèbre\r\nParis\r\nparis\r\nPARIS\r\nabricot\r\n",
                    ""},
        CommandCase{
            "Spilled", {"-S", "1b", "doubles.txt"}, "", 0, "abricot\r\nParis\r\nparis\r\nPARIS\r\nzèbre\r\n", ""},
        CommandCase{
            "SpilledReverse", {"-rS1b", "doubles.txt"}, "", 0, "zèbre\r\nParis\r\nparis\r\nPARIS\r\nabricot\r\n", ""},
        CommandCase{"SpilledUnique",
                    {"-u", "--buffer-size=1b", "-", "doubles.txt"},
                    "PARIS\nAbricot\n",
                    0,
                    "Abricot\r\nPARIS\r\nzèbre\r\n",
                    ""},
        // More pieces than are merged at once (16), so that merged runs are
        // merged again.
        CommandCase{
            "SpilledManyPieces",
            {"-S", "1b", "-"},
            "r\nq\np\no\nn\nm\nl\nk\nj\ni\nh\ng\nf\ne\nd\nc\nb\na\nA\nB\n",
            0,
            "a\r\nA\r\nb\r\nB\r\nc\r\nd\r\ne\r\nf\r\ng\r\nh\r\ni\r\nj\r\nk\r\nl\r\nm\r\nn\r\no\r\np\r\nq\r\nr\r\n",
            ""},
        CommandCase{"SpilledFilesAndMark",
                    {"-S", "1b", "tri-été.txt", "列表.txt"},
                    "",
                    0,
                    "\xEF\xBB\xBF"
                    "École\r\nÉtat\r\nété\r\nzèbre\r\n",
                    ""},
        CommandCase{"SpilledBreaks",
                    {"-S", "1b", "cr.txt", "lf.txt", "légumes.txt"},
                    "",
                    0,
                    "\r\na\r\nAil\r\nb\r\nchou\r\nnavet\r\n",
                    ""},
        CommandCase{"SpilledInvalidOffset",
                    {"-S", "1b", "fruits.txt", "invalide.txt"},
                    "",
                    2,
                    "",
                    "lindavo-sort : invalide.txt : UTF-8 invalide à l'octet 6\n"},
        CommandCase{"SpilledInPlace",
                    {"-S", "1b", "-o", "doubles.txt", "doubles.txt"},
                    "",
                    0,
                    "",
                    "",
                    "doubles.txt",
                    "abricot\r\nParis\r\nparis\r\nPARIS\r\nzèbre\r\n"},
        CommandCase{"SpilledCheck",
                    {"-S", "1b", "-c", "désordre.txt"},
                    "",
                    1,
                    "",
                    "lindavo-sort : désordre.txt : ligne 3 mal placée : banane\n"},
        CommandCase{"SpilledCheckUnique",
                    {"-S", "1b", "-cu"},
                    "a\nParis\nparis\n",
                    1,
                    "",
                    "lindavo-sort : entrée standard : ligne 3 en double : paris\n"},
        CommandCase{"SpilledCheckSorted", {"-S", "1b", "-c", "trié.txt"}, "", 0, "", ""},
        CommandCase{"ScratchFolderMissing",
                    {"-S", "1b", "-T", "absent", "fruits.txt"},
                    "",
                    2,
                    "",
                    "lindavo-sort : absent : dossier introuvable\n"},
        CommandCase{"BadBufferSize",
                    {"-S", "12Q", "fruits.txt"},
                    "",
                    2,
                    "",
                    "lindavo-sort : taille de mémoire invalide « 12Q »\n" + TryHelp},
        CommandCase{"BufferPercent", {"-S", "10%", "fruits.txt"}, "", 0, FruitsSorted, ""},
        // A U+FEFF that is not at the start of an input is text: when its line
        // comes first, a mark goes before it, so that no reader takes it for one.
        CommandCase{"InnerMarkStaysText",
                    {"-"},
                    "b\n\xEF\xBB\xBF"
                    "a\n",
                    0,
                    "\xEF\xBB\xBF\xEF\xBB\xBF"
                    "a\r\nb\r\n",
                    ""},
        CommandCase{"InnerMarkSpilled",
                    {"-S", "1b", "-"},
                    "b\n\xEF\xBB\xBF"
                    "a\n",
                    0,
                    "\xEF\xBB\xBF\xEF\xBB\xBF"
                    "a\r\nb\r\n",
                    ""},
        CommandCase{"InnerMarkNotFirst",
                    {"-"},
                    "a\n\xEF\xBB\xBF"
                    "b\n",
                    0,
                    "a\r\n\xEF\xBB\xBF"
                    "b\r\n",
                    ""},
        // Long options cut short where no other starts the same way.
        CommandCase{"AbbreviatedOption",
                    {"--rev", "--out=sortie.txt", "fruits.txt"},
                    "",
                    0,
                    "",
                    "",
                    "sortie.txt",
                    "pomme\r\nPoire\r\nbanane\r\nabricot\r\n"},
        CommandCase{
            "AmbiguousOption", {"--l", "fruits.txt"}, "", 2, "", "lindavo-sort : option ambiguë « --l »\n" + TryHelp},
        CommandCase{"CheckSilent", {"--check=silent", "désordre.txt"}, "", 1, "", ""},
        CommandCase{"CheckDiagnoseFirst",
                    {"--check=diagnose-first", "désordre.txt"},
                    "",
                    1,
                    "",
                    "lindavo-sort : désordre.txt : ligne 3 mal placée : banane\n"},
        CommandCase{"CheckTwoWays",
                    {"-c", "-C", "désordre.txt"},
                    "",
                    2,
                    "",
                    "lindavo-sort : -c et -C ne vont pas ensemble\n" + TryHelp}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(LindavoSortTest, AnswersHelpAndVersion)
{
    const Outcome Help = Run("", "--help");
    EXPECT_EQ(Help.Status, 0);
    // Only the start of the usage text is checked, so the rest of the help may change.
    EXPECT_NE(Help.Out.find("Utilisation : lindavo-sort"), std::string::npos);
    const Outcome Version = Run("", "--version");
    EXPECT_EQ(Version.Status, 0);
    // LINDAVO_VERSION must be a string literal, because it is joined to the literals around it at
    // compile time.
    EXPECT_EQ(Version.Out, "lindavo-sort " LINDAVO_VERSION "\n");
}

// Neighbouring lines are compared in blocks; a line out of place just past
// the end of the first, and runs of equal lines longer than a block, are
// found as anywhere else.
TEST_F(LindavoSortTest, ChecksAndMergesLongLists)
{
    std::string Sorted;
    for (int I = 0; I < 10'000; ++I) {
        char Line[16];
        std::snprintf(Line, sizeof Line, "n%05d\n", I == 4097 ? 4096 : I == 4096 ? 4097 : I);
        Sorted += Line;
    }
    // Err must hold exactly one report, the one for the first line out of place.
    EXPECT_EQ(Run(Sorted, "-c").Err, "lindavo-sort : entrée standard : ligne 4098 mal placée : n04096\n");

    std::string Equal = "PARIS\nzèbre\n";
    // PARIS is read first, then 600,000 lines alternating Paris and paris, all equal to it, so -u
    // must keep PARIS; zèbre and abricot lie on either side of the run in sorted order.
    for (int I = 0; I < 600'000; ++I)
        Equal += I % 2 ? "paris\n" : "Paris\n";
    Equal += "abricot\n";
    EXPECT_EQ(Run(Equal, "-u").Out, "abricot\r\nPARIS\r\nzèbre\r\n");
    // Reversed, the line kept is still the one read first.
    EXPECT_EQ(Run(Equal, "-ru").Out, "zèbre\r\nPARIS\r\nabricot\r\n");
}

// About 50 MB of distinct lines in a scrambled order; the sorted text is known
// because the lines differ only in a fixed-width number.
TEST_F(LindavoSortTest, SortsFiftyMegabytes)
{
    constexpr std::size_t Count = 2'000'000;
    // The first letter differs only in case, which is ignored, and the number comes before the
    // final letter, so the lines sort by N.
    auto LineFor = [](std::size_t N) {
        char Buffer[64];
        std::snprintf(Buffer, sizeof Buffer, "%sté n°%07zu — Zèbre-%c", N % 2 ? "É" : "é", N,
                      static_cast<char>('a' + N % 26));
        return std::string(Buffer);
    };
    std::string Input;
    std::string Expected;
    for (std::size_t I = 0; I < Count; ++I) {
        // 1'000'003 is prime to Count: every number once, far from in order.
        Input += LineFor(I * 1'000'003 % Count);
        // Every third line ends in LF and the others in CRLF, while the output must end every line
        // in CRLF.
        Input += I % 3 == 0 ? "\n" : "\r\n";
        Expected += LineFor(I);
        Expected += "\r\n";
    }
    // Guards that the input really is as large as the test name says.
    ASSERT_GT(Input.size(), 50'000'000u);
    const Outcome Result = Run(Input);
    EXPECT_EQ(Result.Status, 0) << Result.Err;
    EXPECT_EQ(Result.Out.size(), Expected.size());
    // Compared as one bool so that a failure does not print both 50 MB texts.
    EXPECT_TRUE(Result.Out == Expected) << "the sorted text differs";
}

TEST_F(LindavoSortTest, KeepsATenMillionCharacterLineWhole)
{
    std::string Long;
    Long.reserve(20'000'000);
    // 4,995,000 pieces of ab and 5,000 of é, two bytes each in UTF-8: 10,000,000 bytes and
    // 9,995,000 characters.
    for (std::size_t I = 0; I < 5'000'000; ++I)
        Long += I % 1000 == 999 ? "é" : "ab";
    // The long line starts with ab, so it must sort between a and b; the last line, a, has no
    // final break.
    const Outcome Result = Run("b\n" + Long + "\na");
    EXPECT_EQ(Result.Status, 0) << Result.Err;
    // EXPECT_TRUE keeps the 10 MB line out of the failure message.
    EXPECT_TRUE(Result.Out == "a\r\n" + Long + "\r\nb\r\n") << "the long line was altered or misplaced";
}

} // namespace
