#include "LineCollation.h"

#include "CollationLocale.h"
#include "CoreTexts.h"

#include <unicode/uchar.h>
#include <unicode/ucol.h>
#include <unicode/unorm2.h>
#include <unicode/utf16.h>
#include <unicode/uloc.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace lindavo {

namespace {

// Hyphens and apostrophes: ignored by the word order, kept for the final tie.
bool IsWordMark(char16_t C)
{
    switch (C) {
    case u'-':
    case u'\'':
    case u'\u00AD':
    case u'\u2010':
    case u'\u2011':
    case u'\uFF07':
    case u'\uFE63':
    case u'\uFE58':
        return true;
    default:
        return false;
    }
}

std::int32_t IcuLength(std::u16string_view Text)
{
    if (Text.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
        throw std::length_error(texts::LineTooLong);
    return static_cast<std::int32_t>(Text.size());
}

// A line without its word marks, and the marks that were taken out. The tie
// part lists each mark as its position (4 bytes) then its code unit (2 bytes),
// big-endian, so that comparing it byte by byte compares the marks in order.
struct SplitLine {
    std::u16string_view Letters;
    std::u16string Stripped;
    std::vector<std::uint8_t> Tie;
};

void Split(std::u16string_view Line, SplitLine& Out)
{
    // Also keeps every mark position within the 4 bytes the tie part gives it.
    IcuLength(Line);
    Out.Tie.clear();
    if (std::none_of(Line.begin(), Line.end(), IsWordMark)) {
        Out.Letters = Line;
        return;
    }
    Out.Stripped.clear();
    for (std::size_t Position = 0; Position < Line.size(); ++Position) {
        const char16_t C = Line[Position];
        if (!IsWordMark(C)) {
            Out.Stripped += C;
            continue;
        }
        const auto P = static_cast<std::uint32_t>(Position);
        const std::uint8_t Bytes[] = {
            static_cast<std::uint8_t>(P >> 24), static_cast<std::uint8_t>(P >> 16),
            static_cast<std::uint8_t>(P >> 8), static_cast<std::uint8_t>(P),
            static_cast<std::uint8_t>(C >> 8), static_cast<std::uint8_t>(C)};
        Out.Tie.insert(Out.Tie.end(), std::begin(Bytes), std::end(Bytes));
    }
    Out.Letters = Out.Stripped;
}

int CompareBytes(const std::uint8_t* A, std::size_t LengthA, const std::uint8_t* B, std::size_t LengthB)
{
    const std::size_t Common = std::min(LengthA, LengthB);
    if (Common != 0) {
        if (int R = std::memcmp(A, B, Common); R != 0)
            return R < 0 ? -1 : 1;
    }
    return LengthA < LengthB ? -1 : (LengthA > LengthB ? 1 : 0);
}

void CheckIcu(UErrorCode Status, const std::string& Locale)
{
    if (U_FAILURE(Status))
        throw std::runtime_error(texts::CollationOpenStart + Locale + texts::CollationOpenEnd + u_errorName(Status));
}

// ICU puts a run of combining marks into canonical order by insertion, which
// takes time quadratic in the run's length (a line of 160,000 alternating
// marks: 26 s). Marks that follow each other this long occur in no ordinary
// text.
constexpr std::size_t LongestMarkRun = 32;

bool HasLongMarkRun(std::u16string_view Line)
{
    std::size_t Run = 0;
    for (std::size_t I = 0; I < Line.size();) {
        UChar32 C;
        U16_NEXT(Line.data(), I, Line.size(), C);
        // Below U+0300 nothing is or decomposes into a combining mark.
        Run = C >= 0x300 && u_getIntPropertyValue(C, UCHAR_LEAD_CANONICAL_COMBINING_CLASS) != 0 ? Run + 1 : 0;
        if (Run > LongestMarkRun)
            return true;
    }
    return false;
}

void AppendCodePoint(UChar32 C, std::u16string& Out)
{
    if (C <= 0xFFFF) {
        Out += static_cast<char16_t>(C);
    } else {
        Out += static_cast<char16_t>(U16_LEAD(C));
        Out += static_cast<char16_t>(U16_TRAIL(C));
    }
}

// Line in canonical decomposed form (NFD), built in O(n log n): every code
// point decomposed on its own, then each run of marks stably sorted by
// combining class, which is what canonical ordering is. The collator, which
// normalises, gives canonically equivalent text the very same key, so the
// order of every line stays exactly as it was; only the time is bounded.
std::u16string_view CanonicallyOrdered(std::u16string_view Line, std::u16string& Out)
{
    if (!HasLongMarkRun(Line))
        return Line;
    UErrorCode Status = U_ZERO_ERROR;
    const UNormalizer2* Nfd = unorm2_getNFDInstance(&Status);
    if (U_FAILURE(Status))
        throw std::runtime_error(texts::KeyFailed);
    std::vector<UChar32> CodePoints;
    CodePoints.reserve(Line.size());
    for (std::size_t I = 0; I < Line.size();) {
        UChar32 C;
        U16_NEXT(Line.data(), I, Line.size(), C);
        UChar Decomposition[32];
        Status = U_ZERO_ERROR;
        const std::int32_t Length = unorm2_getDecomposition(Nfd, C, Decomposition, 32, &Status);
        if (U_FAILURE(Status) || Length < 0) {
            CodePoints.push_back(C);
            continue;
        }
        for (std::int32_t K = 0; K < Length;) {
            UChar32 D;
            U16_NEXT(Decomposition, K, Length, D);
            CodePoints.push_back(D);
        }
    }
    for (auto Run = CodePoints.begin(); Run != CodePoints.end();) {
        const auto IsMark = [](UChar32 C) { return u_getCombiningClass(C) != 0; };
        Run = std::find_if(Run, CodePoints.end(), IsMark);
        const auto End = std::find_if_not(Run, CodePoints.end(), IsMark);
        std::stable_sort(Run, End, [](UChar32 A, UChar32 B) { return u_getCombiningClass(A) < u_getCombiningClass(B); });
        Run = End;
    }
    Out.clear();
    for (UChar32 C : CodePoints)
        AppendCodePoint(C, Out);
    return Out;
}

// ICU takes any well-formed id, falling back to its root order for one it
// does not know, but refuses ids it cannot parse (a language part of a dozen
// letters, a 160-character value): those get the root order too.
UCollator* OpenCollator(const std::string& IcuLocale, UErrorCode& Status)
{
    UCollator* Collator = ucol_open(IcuLocale.c_str(), &Status);
    if (Status != U_ILLEGAL_ARGUMENT_ERROR)
        return Collator;
    Status = U_ZERO_ERROR;
    return ucol_open("root", &Status);
}

} // namespace

void PlatformCollator::CloseCollator::operator()(UCollator* Collator) const
{
    ucol_close(Collator);
}

PlatformCollator::PlatformCollator(const std::string& IcuLocale)
{
    UErrorCode Status = U_ZERO_ERROR;
    Collator.reset(OpenCollator(IcuLocale, Status));
    CheckIcu(Status, IcuLocale);
    // Secondary strength: case and width ignored, accents count.
    ucol_setAttribute(Collator.get(), UCOL_STRENGTH, UCOL_SECONDARY, &Status);
    ucol_setAttribute(Collator.get(), UCOL_NORMALIZATION_MODE, UCOL_ON, &Status);
    char Language[ULOC_LANG_CAPACITY] = {};
    UErrorCode LanguageStatus = U_ZERO_ERROR;
    const std::int32_t LanguageLength = uloc_getLanguage(IcuLocale.c_str(), Language, sizeof Language, &LanguageStatus);
    // A language that fills the buffer comes without a terminating NUL (a
    // warning, not a failure), so only the length returned is read.
    const bool LanguageRead = LanguageStatus == U_ZERO_ERROR && LanguageLength < static_cast<std::int32_t>(sizeof Language);
    // French dictionaries weigh the last accent of a word first: cote < côte < coté < côté.
    if (LanguageRead && std::string_view(Language, static_cast<std::size_t>(LanguageLength)) == "fr")
        ucol_setAttribute(Collator.get(), UCOL_FRENCH_COLLATION, UCOL_ON, &Status);
    CheckIcu(Status, IcuLocale);
}

PlatformCollator::PlatformCollator(const PlatformCollator& Other)
{
    UErrorCode Status = U_ZERO_ERROR;
    Collator.reset(ucol_clone(Other.Collator.get(), &Status));
    if (U_FAILURE(Status) || !Collator)
        throw std::runtime_error(texts::CollationCopyFailed + std::string(u_errorName(Status)));
}

PlatformCollator::~PlatformCollator() = default;

const LineCollation& LineCollation::User()
{
    static const LineCollation Instance(UserCollationLocale());
    return Instance;
}

int LineCollation::Compare(std::u16string_view S1, std::u16string_view S2) const
{
    // Through the sort keys rather than ICU's direct comparison: with French
    // accent order the two disagree on some runs of combining marks, and the
    // sort, which compares keys, must order exactly as this does.
    std::vector<std::uint8_t> Key1;
    std::vector<std::uint8_t> Key2;
    AppendKey(S1, Key1);
    AppendKey(S2, Key2);
    return CompareKeys(Key1.data(), Key1.size(), Key2.data(), Key2.size());
}

std::size_t LineCollation::AppendKey(std::u16string_view Line, std::vector<std::uint8_t>& Keys) const
{
    SplitLine Parts;
    Split(Line, Parts);
    std::u16string Ordered;
    Parts.Letters = CanonicallyOrdered(Parts.Letters, Ordered);
    const std::int32_t Length = IcuLength(Parts.Letters);
    const std::size_t Start = Keys.size();
    // Most keys fit in this guess; a longer one is asked for again at its size.
    std::size_t Room = 3 * Parts.Letters.size() + 16;
    for (;;) {
        if (Room > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
            throw std::length_error(texts::LineTooLong);
        Keys.resize(Start + Room);
        const std::int32_t Needed = ucol_getSortKey(Collator.get(), Parts.Letters.data(), Length,
                                                    Keys.data() + Start, static_cast<std::int32_t>(Room));
        if (Needed <= 0)
            throw std::runtime_error(texts::KeyFailed);
        if (static_cast<std::size_t>(Needed) <= Room) {
            Keys.resize(Start + static_cast<std::size_t>(Needed));
            break;
        }
        Room = static_cast<std::size_t>(Needed);
    }
    Keys.insert(Keys.end(), Parts.Tie.begin(), Parts.Tie.end());
    return Keys.size() - Start;
}

int LineCollation::CompareKeys(const std::uint8_t* Key1, std::size_t Length1,
                               const std::uint8_t* Key2, std::size_t Length2)
{
    return CompareBytes(Key1, Length1, Key2, Length2);
}

} // namespace lindavo
