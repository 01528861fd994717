#include "LineCollation.h"

#include "CollationLocale.h"
#include "CoreTexts.h"
#include "ScriptOrder.h"

#include <unicode/uchar.h>
#include <unicode/ucol.h>
#include <unicode/ucoleitr.h>
#include <unicode/unorm2.h>
#include <unicode/utf16.h>
#include <unicode/uloc.h>
#include <unicode/ustring.h>

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace lindavo {

namespace {

// A hyphen or apostrophe and its weight in the final tie.
struct WordMark {
    char16_t Code;
    std::uint8_t Weight;
};

#include "PlatformTailoring.inc"
#include "PlatformTailoringBinary.inc"

// Where the marks and ignored characters lie: below U+00AD only the
// hyphen-minus and the apostrophe, then the soft hyphen, then nothing before
// U+2000. Most lines (letters with or without accents) are checked with a
// few comparisons a unit.
constexpr char16_t SoftHyphen = u'\u00AD';
constexpr char16_t FirstRare = u'\u2000';

constexpr bool RareWhereExpected()
{
    const auto Expected = [](char16_t C) { return C == u'-' || C == u'\'' || C == SoftHyphen || C >= FirstRare; };
    for (const WordMark& Mark : PlatformWordMarks) {
        if (!Expected(Mark.Code))
            return false;
    }
    for (const char16_t C : PlatformIgnored) {
        if (!Expected(C))
            return false;
    }
    return true;
}
static_assert(RareWhereExpected(), "a regenerated tailoring needs another fast path in IsSpecial");

// The tie weight of C when it is a word mark, else 0.
std::uint8_t WordMarkWeight(char16_t C)
{
    for (const WordMark& Mark : PlatformWordMarks) {
        if (Mark.Code == C)
            return Mark.Weight;
    }
    return 0;
}

bool IsIgnored(char16_t C)
{
    return PlatformIgnored.find(C) != std::u16string_view::npos;
}

bool IsSpecial(char16_t C)
{
    if (C < SoftHyphen)
        return C == u'-' || C == u'\'';
    if (C < FirstRare)
        return C == SoftHyphen;
    return IsIgnored(C) || WordMarkWeight(C) != 0;
}

std::int32_t IcuLength(std::u16string_view Text)
{
    if (Text.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
        throw std::length_error(CoreTexts::LineTooLong);
    return static_cast<std::int32_t>(Text.size());
}

// Where a word mark stood: after Offset code units of the line without marks.
struct MarkAt {
    std::size_t Offset;
    std::uint8_t Weight;
};

// A line without its word marks and ignored characters, and the marks taken out.
struct SplitLine {
    std::u16string_view Letters;
    std::u16string Stripped;
    std::vector<MarkAt> Marks;
};

void Split(std::u16string_view Line, SplitLine& Out)
{
    // Also keeps every mark's place within the 4 bytes the tie gives it.
    IcuLength(Line);
    Out.Marks.clear();
    if (std::none_of(Line.begin(), Line.end(), IsSpecial)) {
        Out.Letters = Line;
        return;
    }
    Out.Stripped.clear();
    for (const char16_t C : Line) {
        if (IsIgnored(C))
            continue;
        if (const std::uint8_t Weight = WordMarkWeight(C); Weight != 0) {
            Out.Marks.push_back({Out.Stripped.size(), Weight});
            continue;
        }
        Out.Stripped += C;
    }
    Out.Letters = Out.Stripped;
}

// The lowercase of a Latin-1 letter, or 0 past Latin-1, where ICU decides.
constexpr char16_t Latin1Lowercase(char16_t C)
{
    if (C >= u'A' && C <= u'Z')
        return static_cast<char16_t>(C + 0x20);
    if (C >= u'\u00C0' && C <= u'\u00DE' && C != u'\u00D7')
        return static_cast<char16_t>(C + 0x20);
    return C <= u'\u00FF' ? C : 0;
}

// Case ignored: the collator then sees the lowercase of each letter. Lowercase
// rather than case folding, which would turn the micro sign, a symbol to the
// platform, into the Greek letter mu.
void Lowercase(std::u16string_view Text, std::u16string& Out)
{
    // Most lines are Latin-1 (a French word list is): no need for ICU there.
    Out.resize(Text.size());
    std::size_t Done = 0;
    for (; Done < Text.size(); ++Done) {
        const char16_t Lower = Latin1Lowercase(Text[Done]);
        if (Lower == 0)
            break;
        Out[Done] = Lower;
    }
    if (Done == Text.size())
        return;
    const std::int32_t Length = IcuLength(Text);
    Out.resize(Text.size() + 8);
    for (;;) {
        UErrorCode Status = U_ZERO_ERROR;
        const std::int32_t Needed = u_strToLower(Out.data(), IcuLength(Out), Text.data(), Length, "", &Status);
        if (Status == U_BUFFER_OVERFLOW_ERROR) {
            Out.resize(static_cast<std::size_t>(Needed));
            continue;
        }
        if (U_FAILURE(Status))
            throw std::runtime_error(CoreTexts::KeyFailed);
        Out.resize(static_cast<std::size_t>(Needed));
        return;
    }
}

// ICU's mark on the second half of a collation element too wide for one.
constexpr std::int32_t ContinuationMask = 0xC0;

struct CloseElements {
    void operator()(UCollationElements* Elements) const { ucol_closeElements(Elements); }
};

// The tie part of a line's key: for each word mark, its place and its weight.
void AppendTie(const UCollator* Collator, const SplitLine& Parts, std::vector<std::uint8_t>& Keys)
{
    UErrorCode Status = U_ZERO_ERROR;
    const std::unique_ptr<UCollationElements, CloseElements> Elements(
        ucol_openElements(Collator, nullptr, 0, &Status));
    if (U_FAILURE(Status))
        throw std::runtime_error(CoreTexts::KeyFailed);
    // The platform counts a mark's place in letters, as the first level weighs
    // them: a ligature counts as its letters, an accent on its own not at all.
    // The later the first mark stands, the earlier the line; then the lighter mark.
    for (const MarkAt& Mark : Parts.Marks) {
        const std::u16string_view Before = std::u16string_view(Parts.Stripped).substr(0, Mark.Offset);
        ucol_setText(Elements.get(), Before.data(), IcuLength(Before), &Status);
        std::uint32_t Letters = 0;
        for (std::int32_t Element; (Element = ucol_next(Elements.get(), &Status)) != UCOL_NULLORDER && U_SUCCESS(Status);) {
            if (ucol_primaryOrder(Element) != 0 && (Element & ContinuationMask) != ContinuationMask)
                ++Letters;
        }
        if (U_FAILURE(Status))
            throw std::runtime_error(CoreTexts::KeyFailed);
        const std::uint32_t Place = std::numeric_limits<std::uint32_t>::max() - Letters;
        const std::uint8_t Bytes[] = {static_cast<std::uint8_t>(Place >> 24), static_cast<std::uint8_t>(Place >> 16),
                                      static_cast<std::uint8_t>(Place >> 8), static_cast<std::uint8_t>(Place),
                                      Mark.Weight};
        Keys.insert(Keys.end(), std::begin(Bytes), std::end(Bytes));
    }
}

void CheckIcu(UErrorCode Status, const std::string& Locale)
{
    if (U_FAILURE(Status))
        throw std::runtime_error(CoreTexts::CollationOpenStart + Locale + CoreTexts::CollationOpenEnd + u_errorName(Status));
}

// ICU puts a run of combining marks into canonical order by insertion, which
// takes time quadratic in the run's length. Marks that follow each other this
// long occur in no ordinary text.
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
        throw std::runtime_error(CoreTexts::KeyFailed);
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

// The root order, which a collator opened from binary rules looks up
// untailored characters in for as long as it lives.
const UCollator* PlatformCollator::Root()
{
    static const std::unique_ptr<UCollator, CloseCollator> Instance = [] {
        UErrorCode Status = U_ZERO_ERROR;
        std::unique_ptr<UCollator, CloseCollator> Opened(ucol_open("", &Status));
        CheckIcu(Status, "root");
        return Opened;
    }();
    return Instance.get();
}

void PlatformCollator::CloseCollator::operator()(UCollator* Collator) const
{
    ucol_close(Collator);
}

PlatformCollator::PlatformCollator(const std::string& IcuLocale)
{
    UErrorCode Status = U_ZERO_ERROR;
    const std::unique_ptr<UCollator, CloseCollator> Locale(OpenCollator(IcuLocale, Status));
    CheckIcu(Status, IcuLocale);
    // The locale's own tailoring first, then the platform's places of punctuation,
    // symbols, spaces and digit forms on top of it. Most locales (French and
    // English among them) have none of their own: the platform's alone was
    // compiled at build time.
    std::int32_t LocaleLength = 0;
    const UChar* LocaleRules = ucol_getRules(Locale.get(), &LocaleLength);
    if (LocaleLength == 0) {
        Collator.reset(ucol_openBinary(PlatformTailoringBinary, sizeof PlatformTailoringBinary, Root(), &Status));
    } else {
        std::u16string Rules(LocaleRules, static_cast<std::size_t>(LocaleLength));
        Rules += PlatformRules;
        UParseError Where{};
        Collator.reset(ucol_openRules(Rules.data(), IcuLength(Rules), UCOL_ON, UCOL_TERTIARY, &Where, &Status));
    }
    CheckIcu(Status, IcuLocale);
    ApplyScriptOrder(Collator.get(), IcuLocale, Status);
    // Third strength: lines are lowercased before they are weighed, so what
    // counts there is width, kana type and the other forms of one letter.
    ucol_setAttribute(Collator.get(), UCOL_STRENGTH, UCOL_TERTIARY, &Status);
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
        throw std::runtime_error(CoreTexts::CollationCopyFailed + std::string(u_errorName(Status)));
}

PlatformCollator::~PlatformCollator() = default;

const LineCollation& LineCollation::User()
{
    static const LineCollation Instance(UserCollationLocale());
    return Instance;
}

int LineCollation::ReferenceCompare(std::u16string_view S1, std::u16string_view S2) const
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
    // One buffer per thread: keys are made for every line, often on several threads.
    thread_local std::u16string Folded;
    Lowercase(CanonicallyOrdered(Parts.Letters, Ordered), Folded);
    const std::int32_t Length = IcuLength(Folded);
    const std::size_t Start = Keys.size();
    // Most keys fit in this guess; a longer one is asked for again at its size.
    std::size_t Room = 3 * Folded.size() + 16;
    for (;;) {
        if (Room > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
            throw std::length_error(CoreTexts::LineTooLong);
        Keys.resize(Start + Room);
        const std::int32_t Needed = ucol_getSortKey(Collator.get(), Folded.data(), Length,
                                                    Keys.data() + Start, static_cast<std::int32_t>(Room));
        if (Needed <= 0)
            throw std::runtime_error(CoreTexts::KeyFailed);
        if (static_cast<std::size_t>(Needed) <= Room) {
            Keys.resize(Start + static_cast<std::size_t>(Needed));
            break;
        }
        Room = static_cast<std::size_t>(Needed);
    }
    if (!Parts.Marks.empty())
        AppendTie(Collator.get(), Parts, Keys);
    return Keys.size() - Start;
}

} // namespace lindavo
