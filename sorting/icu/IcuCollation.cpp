#include "LineCollation.h"

#include "CollationLocale.h"
#include "CoreTexts.h"
#include "RulesHash.h"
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
#include <optional>
#include <stdexcept>

namespace lindavo {

namespace {

// A hyphen or apostrophe and its weight in the final tie.
struct WordMark {
    char16_t Code;
    std::uint8_t Weight;
};

// Where the platform orders a language's letters otherwise than ICU does for
// its locale, as rules that follow the platform's.
struct LanguageTailoring {
    std::string_view Locale;
    std::u16string_view Rules;
};

// A language's tailoring compiled at build time, with the hash of the rules
// its locale had then.
struct LanguageBinary {
    std::string_view Locale;
    std::uint64_t LocaleRulesHash;
    const std::uint8_t* Bytes;
    std::size_t Size;
};

#include "LanguageTailorings.inc"
#include "PlatformTailoring.inc"
#include "PlatformTailoringBinary.inc"
#include "LanguageTailoringBinaries.inc"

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
static_assert(std::ranges::all_of(PlatformRepeatMarks, [](char16_t C) { return C >= FirstRare; }));
static_assert(std::ranges::is_sorted(PlatformRepeatKana));
static_assert(PlatformRepeatedAs.size() == PlatformRepeatMarks.size() * PlatformRepeatKana.size());
static_assert(std::size(PlatformRepeatWeights) == PlatformRepeatMarks.size());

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

bool IsRepeatMark(char16_t C)
{
    return PlatformRepeatMarks.find(C) != std::u16string_view::npos;
}

// Weighs nothing, but ICU joins no letters across it into one; the rules
// weigh it and an accent right after it as that accent at the start of a line.
constexpr char16_t Joiner = u'\u034F';

// Below the first of them no accent weighs otherwise at the start.
bool IsLeadingMark(char16_t C)
{
    return C >= PlatformLeadingMarks.front() && PlatformLeadingMarks.find(C) != std::u16string_view::npos;
}

bool IsSpecial(char16_t C)
{
    if (C < SoftHyphen)
        return C == u'-' || C == u'\'';
    if (C < FirstRare)
        return C == SoftHyphen;
    return IsIgnored(C) || WordMarkWeight(C) != 0 || IsRepeatMark(C);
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

// Puts in place of a prolonged sound or iteration mark what the platform
// weighs it as: a copy of the character before it (accents that follow that
// one aside), or after a kana what the tailoring gives and a tie heavier than
// every word mark, as the platform weighs it after the accents and case of the
// whole line. False where the mark keeps its own place, after everything: at
// the start, or after a letter the platform takes as two.
bool AppendRepeated(char16_t Mark, SplitLine& Out)
{
    std::u16string& Text = Out.Stripped;
    std::size_t End = Text.size();
    UChar32 Before = 0;
    std::size_t Start = End;
    while (End > 0) {
        Start = End;
        U16_BACK_1(Text.data(), 0, Start);
        U16_GET(Text.data(), 0, Start, Text.size(), Before);
        if (u_getCombiningClass(Before) == 0)
            break;
        End = Start;
    }
    if (End == 0)
        return false;
    if (Before <= 0xFFFF) {
        if (PlatformExpansions.find(static_cast<char16_t>(u_tolower(Before))) != std::u16string_view::npos)
            return false;
        const auto Kana = std::ranges::lower_bound(PlatformRepeatKana, static_cast<char16_t>(Before));
        if (Kana != PlatformRepeatKana.end() && *Kana == Before) {
            const std::size_t Which = PlatformRepeatMarks.find(Mark);
            const std::size_t Row = Which * PlatformRepeatKana.size();
            Text += PlatformRepeatedAs[Row + static_cast<std::size_t>(Kana - PlatformRepeatKana.begin())];
            Out.Marks.push_back({Text.size(), PlatformRepeatWeights[Which]});
            return true;
        }
    }
    const std::u16string Copy = Text.substr(Start, End - Start);
    Text += Copy;
    return true;
}

// Whether the collator weighs A and B alike at the first level (é as e, not
// Slovenian č as c).
bool SameFirstLevel(const UCollator* Collator, std::u16string_view A, std::u16string_view B)
{
    std::uint8_t KeyA[64];
    std::uint8_t KeyB[64];
    const std::int32_t LengthA = ucol_getSortKey(Collator, A.data(), IcuLength(A), KeyA, sizeof KeyA);
    const std::int32_t LengthB = ucol_getSortKey(Collator, B.data(), IcuLength(B), KeyB, sizeof KeyB);
    if (LengthA <= 0 || LengthB <= 0 || LengthA > static_cast<std::int32_t>(sizeof KeyA)
        || LengthB > static_cast<std::int32_t>(sizeof KeyB))
        return false;
    // The first level ends at the first level separator.
    const auto EndA = std::find(KeyA, KeyA + LengthA, std::uint8_t{1});
    const auto EndB = std::find(KeyB, KeyB + LengthB, std::uint8_t{1});
    return std::equal(KeyA, EndA, KeyB, EndB);
}

// The platform weighs an accent at the start of a line on a place of its own,
// lighter than any accent on the first letter (a lone "́ab" between "ab" and
// "áb"): the rules weigh U+034F and that accent so, right after the first
// letter's base, where it is moved; after the whole letter and its accents
// where that is a letter of its own (Slovenian č, in either form). An accent
// before another stays where it is.
void MoveLeadingMark(const UCollator* Collator, SplitLine& Out)
{
    std::u16string& Text = Out.Stripped;
    if (Text.size() < 2 || !IsLeadingMark(Text[0]) || u_getCombiningClass(Text[1]) != 0 || IsLeadingMark(Text[1]))
        return;
    std::size_t After = 1;
    U16_FWD_1(Text.data(), After, Text.size());
    while (After < Text.size() && u_getCombiningClass(Text[After]) != 0)
        ++After;
    const std::u16string_view Letter(Text.data() + 1, After - 1);
    UErrorCode Status = U_ZERO_ERROR;
    const UNormalizer2* Nfd = unorm2_getNFDInstance(&Status);
    std::u16string Moved(4 * Letter.size() + 2, u'\0');
    const std::int32_t Length = U_SUCCESS(Status)
        ? unorm2_normalize(Nfd, Letter.data(), IcuLength(Letter), Moved.data(), IcuLength(Moved), &Status)
        : 0;
    if (U_FAILURE(Status) || Length <= 0)
        return;
    Moved.resize(static_cast<std::size_t>(Length));
    std::size_t Base = 0;
    U16_FWD_1(Moved.data(), Base, Moved.size());
    if (!SameFirstLevel(Collator, Letter, std::u16string_view(Moved).substr(0, Base)))
        Base = Moved.size();
    const char16_t Inserted[] = {Joiner, Text[0]};
    Moved.insert(Base, Inserted, std::size(Inserted));
    Text.replace(0, After, Moved);
    for (MarkAt& Mark : Out.Marks)
        Mark.Offset = Mark.Offset >= After ? Mark.Offset + Moved.size() - After : 0;
}

void Split(const UCollator* Collator, std::u16string_view Line, SplitLine& Out)
{
    // Also keeps every mark's place within the 4 bytes the tie gives it.
    IcuLength(Line);
    Out.Marks.clear();
    const bool LeadingMark = !Line.empty() && IsLeadingMark(Line[0]);
    if (!LeadingMark && std::none_of(Line.begin(), Line.end(), IsSpecial)) {
        Out.Letters = Line;
        return;
    }
    Out.Stripped.clear();
    // The letters on either side of a mark taken out are never one letter to the
    // platform (Croatian l-j is l and j): U+034F keeps ICU from joining them.
    bool Apart = false;
    for (const char16_t C : Line) {
        if (IsIgnored(C)) {
            Apart = true;
            continue;
        }
        if (const std::uint8_t Weight = WordMarkWeight(C); Weight != 0) {
            Out.Marks.push_back({Out.Stripped.size(), Weight});
            Apart = true;
            continue;
        }
        if (IsRepeatMark(C) && AppendRepeated(C, Out))
            continue;
        if (Apart && !Out.Stripped.empty() && u_getCombiningClass(C) == 0)
            Out.Stripped += Joiner;
        Apart = false;
        Out.Stripped += C;
    }
    MoveLeadingMark(Collator, Out);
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

constexpr bool IsLatin1Small(char16_t C)
{
    return (C >= u'a' && C <= u'z') || (C >= u'\u00DF' && C <= u'\u00FF' && C != u'\u00F7');
}

// Text with U+034F between a small letter and a capital after it: the platform
// joins two letters into one of the language's (Czech ch, Danish aa) in any
// case but a capital after a small one ("cH" is c and h), and ICU, which sees
// only small letters, joins nothing across U+034F.
std::u16string_view CapitalsApart(std::u16string_view Text, std::u16string& Out)
{
    Out.clear();
    bool Small = false;
    for (std::size_t I = 0; I < Text.size();) {
        const std::size_t Start = I;
        UChar32 C;
        U16_NEXT(Text.data(), I, Text.size(), C);
        const bool Capital = u_isUUppercase(C) || u_istitle(C);
        if (Capital && Small) {
            if (Out.empty())
                Out.assign(Text.substr(0, Start));
            Out += Joiner;
        }
        if (!Out.empty())
            Out.append(Text.substr(Start, I - Start));
        Small = u_isULowercase(C);
    }
    return Out.empty() ? Text : std::u16string_view(Out);
}

// Case ignored: the collator then sees the lowercase of each letter. Lowercase
// rather than case folding, which would turn the micro sign, a symbol to the
// platform, into the Greek letter mu.
void Lowercase(std::u16string_view Line, std::u16string& Out)
{
    // Most lines are Latin-1 (a French word list is): no need for ICU there.
    Out.resize(Line.size());
    std::size_t Done = 0;
    for (; Done < Line.size(); ++Done) {
        const char16_t Lower = Latin1Lowercase(Line[Done]);
        if (Lower == 0 || (Lower != Line[Done] && Done > 0 && IsLatin1Small(Line[Done - 1])))
            break;
        Out[Done] = Lower;
    }
    if (Done == Line.size())
        return;
    thread_local std::u16string Apart;
    const std::u16string_view Text = CapitalsApart(Line, Apart);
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

// A letter to Unicode, an accent on the letter before it to the platform.
constexpr UChar32 ModifierApostrophe = 0x2BC;

// Whether Line is weighed in canonical decomposed form: a run of marks too long
// for ICU's canonical ordering, or an accent after a letter that carries one
// already (ä and acute), whose two accents the rules weigh together as the
// platform adds them, which ICU sees only when they stand side by side.
bool NeedsDecomposing(std::u16string_view Line)
{
    std::size_t Run = 0;
    for (std::size_t I = 0; I < Line.size();) {
        const std::size_t Start = I;
        UChar32 C;
        U16_NEXT(Line.data(), I, Line.size(), C);
        // Below U+02BC nothing is a combining mark or starts with one; below U+00C0
        // nothing carries one.
        if (C < ModifierApostrophe) {
            Run = 0;
            continue;
        }
        const bool Mark = C >= 0x300 && u_getIntPropertyValue(C, UCHAR_LEAD_CANONICAL_COMBINING_CLASS) != 0;
        if ((Mark || C == ModifierApostrophe) && Start > 0) {
            std::size_t At = Start;
            UChar32 Previous;
            U16_PREV(Line.data(), 0, At, Previous);
            if (Previous >= 0xC0 && u_getIntPropertyValue(Previous, UCHAR_TRAIL_CANONICAL_COMBINING_CLASS) != 0)
                return true;
        }
        Run = Mark ? Run + 1 : 0;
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

// Line in canonical decomposed form (NFD) where it needs it, built in
// O(n log n): every code point decomposed on its own, then each run of marks
// stably sorted by combining class, which is what canonical ordering is.
std::u16string_view CanonicallyOrdered(std::u16string_view Line, std::u16string& Out)
{
    if (!NeedsDecomposing(Line))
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

// The language part of an ICU locale id ("da" for "da_DK"), or nothing when
// ICU cannot read one.
std::string LanguageOf(const std::string& IcuLocale)
{
    char Language[ULOC_LANG_CAPACITY];
    UErrorCode Status = U_ZERO_ERROR;
    const std::int32_t Length = uloc_getLanguage(IcuLocale.c_str(), Language, sizeof Language, &Status);
    // A language that fills the buffer comes without a terminating NUL (a
    // warning, not a failure), so only the length returned is read.
    if (Status != U_ZERO_ERROR || Length >= static_cast<std::int32_t>(sizeof Language))
        return {};
    return {Language, static_cast<std::size_t>(Length)};
}

bool OfLanguage(std::string_view Locale, std::string_view Language)
{
    return !Language.empty() && Locale.substr(0, Locale.find('_')) == Language;
}

// The rules derived for Language (LanguageTailorings.inc), or none.
std::u16string_view GeneratedLanguageRules(std::string_view Language)
{
    for (const LanguageTailoring& Tailoring : LanguageTailorings) {
        if (OfLanguage(Tailoring.Locale, Language))
            return Tailoring.Rules;
    }
    return {};
}

// Language's tailoring as compiled at build time, when the locale's own rules
// are those it was compiled with (not so for a locale of the language with
// other rules, such as another country's).
const LanguageBinary* BuiltTailoring(std::string_view Language, std::u16string_view LocaleRules)
{
    for (const LanguageBinary& Built : LanguageBinaries) {
        if (OfLanguage(Built.Locale, Language))
            return Built.LocaleRulesHash == RulesHash(LocaleRules) ? &Built : nullptr;
    }
    return nullptr;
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
    Open(IcuLocale, std::nullopt);
}

PlatformCollator::PlatformCollator(const std::string& IcuLocale, std::u16string_view LanguageRules)
{
    Open(IcuLocale, LanguageRules);
}

void PlatformCollator::Open(const std::string& IcuLocale, std::optional<std::u16string_view> LanguageRules)
{
    UErrorCode Status = U_ZERO_ERROR;
    const std::unique_ptr<UCollator, CloseCollator> Locale(OpenCollator(IcuLocale, Status));
    CheckIcu(Status, IcuLocale);
    const std::string Language = LanguageOf(IcuLocale);
    // The locale's own tailoring first, then the platform's places of punctuation,
    // symbols, spaces and digit forms on top of it, then where the platform orders
    // the language's letters otherwise. Most locales (French and English among
    // them) have neither of their own: the platform's alone was compiled at build
    // time, and so was each language's with its locale's.
    std::int32_t LocaleLength = 0;
    const UChar* LocaleRules = ucol_getRules(Locale.get(), &LocaleLength);
    const std::u16string_view Own(LocaleRules, static_cast<std::size_t>(LocaleLength));
    const LanguageBinary* Built = LanguageRules ? nullptr : BuiltTailoring(Language, Own);
    if (!LanguageRules)
        LanguageRules = GeneratedLanguageRules(Language);
    if (Built) {
        Collator.reset(ucol_openBinary(Built->Bytes, static_cast<std::int32_t>(Built->Size), Root(), &Status));
    } else if (Own.empty() && LanguageRules->empty()) {
        Collator.reset(ucol_openBinary(PlatformTailoringBinary, sizeof PlatformTailoringBinary, Root(), &Status));
    } else {
        std::u16string Rules(Own);
        Rules += PlatformRules;
        Rules += *LanguageRules;
        UParseError Where{};
        Collator.reset(ucol_openRules(Rules.data(), IcuLength(Rules), UCOL_ON, UCOL_TERTIARY, &Where, &Status));
    }
    CheckIcu(Status, IcuLocale);
    ApplyScriptOrder(Collator.get(), IcuLocale, Status);
    // Third strength: lines are lowercased before they are weighed, so what
    // counts there is width, kana type and the other forms of one letter.
    ucol_setAttribute(Collator.get(), UCOL_STRENGTH, UCOL_TERTIARY, &Status);
    ucol_setAttribute(Collator.get(), UCOL_NORMALIZATION_MODE, UCOL_ON, &Status);
    // French dictionaries weigh the last accent of a word first: cote < côte < coté < côté.
    if (Language == "fr")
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
    Split(Collator.get(), Line, Parts);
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
