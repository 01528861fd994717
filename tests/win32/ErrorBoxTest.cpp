// The error box's rules: the full stop, the title from the executable's
// name, its place over the window, and the system's description of an error.
#include "ErrorBox.h"
#include "Exceptions.h"
#include "Placement.h"
#include "TApplication.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// One case of WithFullStop: Name becomes the test's suffix, Message goes in, and Shown is what
// must come out.
struct FullStop {
    const char* Name;
    std::wstring Message;
    std::wstring Shown;
};

class FullStopRule : public ::testing::TestWithParam<FullStop> {};

TEST_P(FullStopRule, AddedOnlyAfterACharacterBeyondTheFullStop)
{
    EXPECT_EQ(WithFullStop(GetParam().Message), GetParam().Shown);
}

// The cases tie the rule to the last character. '/' (0x2F), digits, letters and 'é' get a full
// stop. '.', '!', '-' (0x2D), a space and an empty message are left as they are.
INSTANTIATE_TEST_SUITE_P(Cases, FullStopRule,
                         ::testing::Values(FullStop{"Empty", L"", L""}, FullStop{"Letter", L"abc", L"abc."},
                                           FullStop{"FullStop", L"fin.", L"fin."},
                                           FullStop{"Exclamation", L"fin!", L"fin!"}, FullStop{"Hyphen", L"x-", L"x-"},
                                           FullStop{"Slash", L"x/", L"x/."}, FullStop{"Digit", L"code 5", L"code 5."},
                                           FullStop{"Space", L"a ", L"a "}, FullStop{"Accent", L"été", L"été."}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

struct TitleCase {
    const char* Name;
    std::wstring Path;
    std::wstring Title;
};

class TitleRule : public ::testing::TestWithParam<TitleCase> {};

TEST_P(TitleRule, FileNameCutBeforeItsFirstDotRestInLowerCase)
{
    EXPECT_EQ(TitleFromExecutable(GetParam().Path), GetParam().Title);
}

// Only the file name counts, after the last backslash or slash, so the dot in the folder 'a.b'
// cuts nothing. Its first character is kept as written and the rest lowered, so 'ÉTÉ.exe' gives
// 'Été', and a leading dot leaves an empty title.
INSTANTIATE_TEST_SUITE_P(Cases, TitleRule,
                         ::testing::Values(TitleCase{"Plain", L"C:\\Programmes\\Lindavo\\lindavo.exe", L"lindavo"},
                                           TitleCase{"UpperCase", L"C:\\LINDAVO\\LINDAVO.EXE", L"Lindavo"},
                                           TitleCase{"FirstDotCuts", L"D:\\a.b\\Mon.Tri.exe", L"Mon"},
                                           TitleCase{"Accents", L"C:\\x\\ÉTÉ.exe", L"Été"},
                                           TitleCase{"ForwardSlashes", L"Z:/work/build/Lindavo.exe", L"Lindavo"},
                                           TitleCase{"NoDot", L"C:\\x\\TRIEUR", L"Trieur"},
                                           TitleCase{"LeadingDot", L"C:\\x\\.lindavo.exe", L""}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

struct PlacementCase {
    const char* Name;
    RECT Over;
    SIZE Size;
    POINT Place;
};

class CentredOverRule : public ::testing::TestWithParam<PlacementCase> {};

// The box over its window, on a work area of 1000 × 700 below a bar of 40.
TEST_P(CentredOverRule, CentredThenKeptInsideTheWorkArea)
{
    const RECT Work{0, 40, 1000, 740};
    const POINT Place = CentredOver(GetParam().Over, GetParam().Size, Work);
    EXPECT_EQ(Place.x, GetParam().Place.x);
    EXPECT_EQ(Place.y, GetParam().Place.y);
}

// Traced for OddSpareSpace: the window is 301 × 101, so x = 0 + (301 − 200) / 2 = 50 and y = 100 +
// (101 − 50) / 2 = 125, with halves dropped. WindowPastTheRightAndBottom centres at 850, 650 and
// is pushed back to 1000 − 300 = 700 and 740 − 200 = 540. A box larger than the work area ends at
// its top-left corner.
INSTANTIATE_TEST_SUITE_P(
    Cases, CentredOverRule,
    ::testing::Values(PlacementCase{"Centred", {100, 100, 500, 400}, {200, 100}, {200, 200}},
                      PlacementCase{"OddSpareSpace", {0, 100, 301, 201}, {200, 50}, {50, 125}},
                      PlacementCase{"WindowPastTheRightAndBottom", {800, 600, 1200, 900}, {300, 200}, {700, 540}},
                      PlacementCase{"WindowPastTheLeftAndTop", {-300, -100, 100, 100}, {300, 200}, {0, 40}},
                      PlacementCase{"LargerThanTheWorkArea", {0, 0, 1000, 800}, {1200, 900}, {0, 40}}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST(Title, ComesFromThisExecutable)
{
    // The title follows TitleRule applied to the running test executable's own path.
    EXPECT_EQ(Application->Title(), L"lindavo_win32_tests");
}

TEST(SysErrorMessage, WithoutTrailingFullStopSpacesAndLineBreaks)
{
    // Tests run under the French user locale.
    EXPECT_EQ(SysErrorMessage(ERROR_ACCESS_DENIED), L"Accès refusé");
    const std::wstring NotEnoughMemory = SysErrorMessage(ERROR_NOT_ENOUGH_MEMORY);
    ASSERT_FALSE(NotEnoughMemory.empty());
    // A last character above the space rules out a trailing space, CR or LF.
    EXPECT_GT(NotEnoughMemory.back(), L' ');
    EXPECT_NE(NotEnoughMemory.back(), L'.');
}

TEST(Exceptions, MessagesAsTheUserReadsThem)
{
    // Message() puts the clipboard failure's French lead-in before the system text, and what()
    // gives the same text as a narrow string.
    EXPECT_EQ(EClipboardException(L"Accès refusé").Message(), L"Impossible d'ouvrir le Presse-papiers : Accès refusé");
    EXPECT_EQ(EOutOfResources().Message(), L"Ressources système insuffisantes");
    EXPECT_STREQ(EOutOfResources().what(), "Ressources système insuffisantes");
}

} // namespace
