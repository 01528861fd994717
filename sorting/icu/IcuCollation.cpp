#include "LineCollation.h"

#include "CollationLocale.h"
#include "CoreTexts.h"
#include "RulesHash.h"
#include "ScriptOrder.h"
#include "TailoringTables.h"

#include <unicode/uchar.h>
#include <unicode/ucol.h>
#include <unicode/ucoleitr.h>
#include <unicode/unorm2.h>
#include <unicode/utf16.h>
#include <unicode/uloc.h>
#include <unicode/uset.h>
#include <unicode/ustring.h>

#include <algorithm>
#include <array>
#include <functional>
#include <limits>
#include <optional>
#include <stdexcept>

namespace lindavo {

namespace {

// A language's tailoring compiled at build time, with the hash of the rules
// its locale had then.
struct LanguageBinary {
    std::string_view Locale;
    std::uint64_t LocaleRulesHash;
    const std::uint8_t* Bytes;
    std::size_t Size;
};

// The orders of the Chinese characters are rule strings longer than the 64 KiB
// the standard asks every compiler to take; GCC and Clang take them.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Woverlength-strings"
#include "LanguageTailorings.inc"
#pragma GCC diagnostic pop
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
static_assert(std::ranges::all_of(PlatformWordMarks, [](const WordMark& Mark) { return Mark.Weight < 0xFF; }));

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

// A letter to Unicode, an accent on the letter before it to the platform,
// which weighs it as the comma above U+0313 wherever it stands, as the
// neutral rules do.
constexpr char16_t ModifierApostrophe = u'\u02BC';
constexpr char16_t CommaAbove = u'\u0313';

// Weighs nothing and starts no contraction: between a letter and an accent
// that the tailoring takes together, it lets that accent join the next one.
constexpr char16_t WordJoiner = u'\u200D';

constexpr UChar32 FirstSyllable = 0xAC00;
constexpr UChar32 LastSyllable = 0xD7A3;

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

// Where a word mark or a repeat mark weighed in the tie stood: after Offset
// code units of the line without marks.
struct MarkAt {
    std::size_t Offset;
    std::uint8_t Weight;
    bool Repeat = false;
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
        if (u_getCombiningClass(Before) == 0 && Before != ModifierApostrophe)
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
            Out.Marks.push_back({Text.size(), PlatformRepeatWeights[Which], true});
            return true;
        }
    }
    const std::u16string Copy = Text.substr(Start, End - Start);
    Text += Copy;
    return true;
}

// What separates the levels of an ICU sort key.
constexpr std::uint8_t LevelSeparator = 0x01;

// The first level of a short text's sort key: what comes before the first
// level separator (iterating over collation elements would first make ICU go
// through the whole tailoring). Nothing where the key cannot be made or is
// longer than such a text's.
std::optional<std::vector<std::uint8_t>> FirstLevel(const UCollator* Collator, std::u16string_view Text)
{
    std::uint8_t Key[64];
    const std::int32_t Size = ucol_getSortKey(Collator, Text.data(), IcuLength(Text), Key, sizeof Key);
    if (Size <= 0 || Size > static_cast<std::int32_t>(sizeof Key))
        return std::nullopt;
    return std::vector<std::uint8_t>(Key, std::find(Key, Key + Size, LevelSeparator));
}

// Whether the collator weighs A and B alike at the first level (é as e, not
// Slovenian č as c).
bool SameFirstLevel(const UCollator* Collator, std::u16string_view A, std::u16string_view B)
{
    const std::optional<std::vector<std::uint8_t>> LevelA = FirstLevel(Collator, A);
    return LevelA && LevelA == FirstLevel(Collator, B);
}

// ICU's mark on the second half of a collation element too wide for one.
constexpr std::int32_t ContinuationMask = 0xC0;

// Where the first letter of Text ends as the collator reads it: after a letter
// of two or three (Hungarian dz, dzs), as much as one unit (one code unit when
// the first element is no letter of the language's own, such as one of the
// two letters that Hungarian ccs stands for).
std::size_t FirstLetterEnd(const PlatformCollator& Collator, std::u16string_view Text)
{
    UErrorCode Status = U_ZERO_ERROR;
    UCollationElements* Elements = Collator.Elements();
    ucol_setText(Elements, Text.data(), IcuLength(Text), &Status);
    if (U_FAILURE(Status) || ucol_next(Elements, &Status) == UCOL_NULLORDER || U_FAILURE(Status))
        return 1;
    const std::int32_t End = ucol_getOffset(Elements);
    // An expansion: more letters weighed at the same place.
    for (std::int32_t Element; (Element = ucol_next(Elements, &Status)) != UCOL_NULLORDER && U_SUCCESS(Status)
                               && ucol_getOffset(Elements) == End;) {
        if (ucol_primaryOrder(Element) != 0 && (Element & ContinuationMask) != ContinuationMask)
            return 1;
    }
    return End > 0 ? static_cast<std::size_t>(End) : 1;
}

// Whether an accent written after C counts elsewhere: C carries none, or is
// the joiner that keeps letters apart, which weighs nothing.
bool PassesAccentOn(const PlatformCollator& Collator, UChar32 C)
{
    return C == Joiner || Collator.CarriesNoAccent(static_cast<char32_t>(C));
}

// The platform weighs an accent at the start of a line on a place of its own,
// lighter than any accent on the first letter (a lone "́ab" between "ab" and
// "áb"): the rules weigh U+034F and that accent so, right after the first
// letter's base, where it is moved; after the whole letter and its accents
// where that is a letter of its own (Slovenian č, in either form). The first
// letter is the first that carries accents, where the language has some that
// carry none. An accent before another stays where it is.
void MoveLeadingMark(const PlatformCollator& Collator, SplitLine& Out)
{
    std::u16string& Text = Out.Stripped;
    if (Text.size() < 2 || !IsLeadingMark(Text[0]))
        return;
    std::size_t First = 1;
    if (Collator.HasUnaccented()) {
        for (std::size_t I = 1; I < Text.size();) {
            const std::size_t At = I;
            UChar32 C;
            U16_NEXT(Text.data(), I, Text.size(), C);
            if (!PassesAccentOn(Collator, C)) {
                First = At;
                break;
            }
        }
    }
    if (u_getCombiningClass(Text[First]) != 0 || IsLeadingMark(Text[First]))
        return;
    std::size_t After = First;
    U16_FWD_1(Text.data(), After, Text.size());
    After = std::max(After, First + FirstLetterEnd(Collator, std::u16string_view(Text).substr(First)));
    while (After < Text.size() && u_getCombiningClass(Text[After]) != 0)
        ++After;
    const std::u16string_view Letter(Text.data() + First, After - First);
    std::u16string Moved(Text, 1, First - 1);
    std::size_t Base = Moved.size();
    if (Text[First] >= FirstSyllable && Text[First] <= LastSyllable) {
        // One letter to the platform, which its jamo are not (WeighedApart).
        Moved += Letter;
        Base += 1;
    } else {
        UErrorCode Status = U_ZERO_ERROR;
        const UNormalizer2* Nfd = unorm2_getNFDInstance(&Status);
        std::u16string Decomposed(4 * Letter.size() + 2, u'\0');
        const std::int32_t Length = U_SUCCESS(Status)
                                        ? unorm2_normalize(Nfd, Letter.data(), IcuLength(Letter), Decomposed.data(),
                                                           IcuLength(Decomposed), &Status)
                                        : 0;
        if (U_FAILURE(Status) || Length <= 0)
            return;
        Decomposed.resize(static_cast<std::size_t>(Length));
        std::size_t DecomposedBase = 0;
        U16_FWD_1(Decomposed.data(), DecomposedBase, Decomposed.size());
        if (!SameFirstLevel(Collator.get(), Letter, std::u16string_view(Decomposed).substr(0, DecomposedBase)))
            DecomposedBase = Decomposed.size();
        Base += DecomposedBase;
        Moved += Decomposed;
    }
    const char16_t Inserted[] = {Joiner, Text[0]};
    Moved.insert(Base, Inserted, std::size(Inserted));
    Text.replace(0, After, Moved);
    for (MarkAt& Mark : Out.Marks)
        Mark.Offset = Mark.Offset >= After ? Mark.Offset + Moved.size() - After : 0;
}

bool WeighsAsAccent(UChar32 C)
{
    return C == ModifierApostrophe || u_getCombiningClass(C) != 0;
}

// Whether Line holds an accent after a character that carries none, word
// marks and ignored characters between them aside.
bool HasMarkAfterUnaccented(const PlatformCollator& Collator, std::u16string_view Line)
{
    bool AfterUnaccented = false;
    for (std::size_t I = 0; I < Line.size();) {
        UChar32 C;
        U16_NEXT(Line.data(), I, Line.size(), C);
        if (C <= 0xFFFF && IsSpecial(static_cast<char16_t>(C)))
            continue;
        if (!WeighsAsAccent(C))
            AfterUnaccented = Collator.CarriesNoAccent(static_cast<char32_t>(C));
        else if (AfterUnaccented)
            return true;
    }
    return false;
}

// Moves each accent written after a character that carries none (Chinese of
// China's ideographs and Hangul) to where the platform counts it: with the
// last character before it that carries accents, after its own, or at the
// start of the line, where it falls on the first such character as an
// accent at the start does (MoveLeadingMark); a modifier apostrophe moved goes
// as the accent it weighs as. Word marks keep their place among the characters.
void MoveUnaccentedMarks(const PlatformCollator& Collator, SplitLine& Out)
{
    const std::u16string& Text = Out.Stripped;
    constexpr std::size_t MovedMark = std::numeric_limits<std::size_t>::max();
    // Where each unit of Text lands, MovedMark for the moved accents.
    std::vector<std::size_t> Place(Text.size() + 1, MovedMark);
    std::u16string Moved;
    Moved.reserve(Text.size());
    // The characters without accents since the last with, and where they stood.
    std::u16string Pending;
    std::vector<std::size_t> PendingFrom;
    const auto Flush = [&] {
        for (std::size_t K = 0; K < Pending.size(); ++K)
            Place[PendingFrom[K]] = Moved.size() + K;
        Moved += Pending;
        Pending.clear();
        PendingFrom.clear();
    };
    bool AfterUnaccented = false;
    for (std::size_t I = 0; I < Text.size();) {
        const std::size_t At = I;
        UChar32 C;
        U16_NEXT(Text.data(), I, Text.size(), C);
        const bool Mark = WeighsAsAccent(C);
        if (!Mark) {
            AfterUnaccented = PassesAccentOn(Collator, C);
            if (!AfterUnaccented)
                Flush();
        }
        if (!Mark && AfterUnaccented) {
            for (std::size_t K = At; K < I; ++K)
                PendingFrom.push_back(K);
            Pending.append(Text, At, I - At);
            continue;
        }
        if (!AfterUnaccented) {
            for (std::size_t K = At; K < I; ++K)
                Place[K] = Moved.size() + K - At;
            Moved.append(Text, At, I - At);
        } else if (C == ModifierApostrophe) {
            Moved += CommaAbove;
        } else {
            Moved.append(Text, At, I - At);
        }
    }
    Flush();
    Place[Text.size()] = Text.size();
    // A word mark before a moved accent goes before what followed that accent.
    for (std::size_t K = Text.size(); K-- > 0;) {
        if (Place[K] == MovedMark)
            Place[K] = Place[K + 1];
    }
    for (MarkAt& Mark : Out.Marks)
        Mark.Offset = Place[Mark.Offset];
    Out.Stripped = std::move(Moved);
}

void Split(const PlatformCollator& Collator, std::u16string_view Line, SplitLine& Out)
{
    // Also keeps every mark's place within the 4 bytes the tie gives it.
    IcuLength(Line);
    Out.Marks.clear();
    const bool LeadingMark = !Line.empty() && IsLeadingMark(Line[0]);
    const bool Unaccented = Collator.HasUnaccented() && HasMarkAfterUnaccented(Collator, Line);
    if (!LeadingMark && !Unaccented && std::none_of(Line.begin(), Line.end(), IsSpecial)) {
        Out.Letters = Line;
        return;
    }
    Out.Stripped.clear();
    // The platform reads the letters on either side of a mark or an ignored
    // character apart (Danish "a-a" is no "aa"): a grapheme joiner, which
    // weighs nothing, keeps ICU from taking them as one.
    // An accent at the start is no letter: the one after the mark is still
    // the first, which MoveLeadingMark moves it after.
    const auto AfterLetter = [&] { return Out.Stripped.size() > (LeadingMark ? 1U : 0U); };
    bool Joined = false;
    // A repeat mark after a word mark, or after one that follows a word mark,
    // finds nothing to repeat: the rules weigh it, after the word mark W, as a
    // joiner and W.
    char16_t AfterWordMark = 0;
    for (const char16_t C : Line) {
        if (IsIgnored(C)) {
            Joined = AfterLetter();
            continue;
        }
        if (const std::uint8_t Weight = WordMarkWeight(C); Weight != 0) {
            Out.Marks.push_back({Out.Stripped.size(), Weight});
            Joined = AfterLetter();
            AfterWordMark = C;
            continue;
        }
        if (AfterWordMark != 0 && IsRepeatMark(C)) {
            Out.Stripped += Joiner;
            Out.Stripped += AfterWordMark;
            Joined = false;
            continue;
        }
        AfterWordMark = 0;
        if (IsRepeatMark(C) && AppendRepeated(C, Out)) {
            Joined = false;
            continue;
        }
        // Not before ʼ, an accent to the platform there too, which after a
        // joiner the rules would weigh as at the start of a line.
        if (Joined && u_getCombiningClass(C) == 0 && C != ModifierApostrophe)
            Out.Stripped += Joiner;
        Joined = false;
        Out.Stripped += C;
    }
    if (Unaccented)
        MoveUnaccentedMarks(Collator, Out);
    MoveLeadingMark(Collator, Out);
    Out.Letters = Out.Stripped;
}

// Per Latin-1 character, its lowercase (low byte) and whether it is a
// lowercase or an uppercase letter.
constexpr std::uint16_t Latin1LowerLetter = 0x400;
constexpr std::uint16_t Latin1UpperLetter = 0x200;

constexpr std::array<std::uint16_t, 256> Latin1Cases = [] {
    std::array<std::uint16_t, 256> Cases{};
    for (std::uint16_t C = 0; C < 256; ++C) {
        const bool Upper = (C >= u'A' && C <= u'Z') || (C >= 0xC0 && C <= 0xDE && C != 0xD7);
        const bool Lower = (C >= u'a' && C <= u'z') || C == 0xB5 || (C >= 0xDF && C != 0xF7);
        Cases[C] =
            static_cast<std::uint16_t>(Upper ? (C + 0x20) | Latin1UpperLetter : C | (Lower ? Latin1LowerLetter : 0));
    }
    return Cases;
}();

// Text with a grapheme joiner between a lowercase letter and an uppercase one
// after it, or Text itself where there is none: the platform forms no letter
// of two across such a change of case (Danish "aA" is no "aa", Czech "cH" no
// "ch"), which lowercasing would hide from ICU.
std::u16string_view JoinedAtCaseChange(std::u16string_view Text, std::u16string& Out)
{
    bool AfterLower = false;
    std::size_t Copied = 0;
    for (std::size_t I = 0; I < Text.size();) {
        const std::size_t Start = I;
        UChar32 C;
        U16_NEXT(Text.data(), I, Text.size(), C);
        if (AfterLower && (u_isupper(C) || u_istitle(C))) {
            if (Copied == 0)
                Out.clear();
            Out.append(Text.substr(Copied, Start - Copied));
            Out += Joiner;
            Copied = Start;
        }
        AfterLower = u_islower(C);
    }
    if (Copied == 0)
        return Text;
    Out.append(Text.substr(Copied));
    return Out;
}

// Text with a grapheme joiner between two capitals that are one letter and a
// small letter after them that would make one of three with them, or Text
// itself where there is none: the platform takes the three as one letter only
// in one case or with the first alone a capital (Hungarian "DZs" is dz, then s;
// "Dzs" and "DZS" are dzs).
std::u16string_view JoinedAfterCapitalPair(std::u16string_view Text, const PlatformCollator& Collator,
                                           std::u16string& Out)
{
    UChar32 First = 0;
    UChar32 Second = 0;
    std::size_t Copied = 0;
    for (std::size_t I = 0; I < Text.size();) {
        const std::size_t Start = I;
        UChar32 C;
        U16_NEXT(Text.data(), I, Text.size(), C);
        if (u_islower(C) && u_isupper(First) && u_isupper(Second)
            && Collator.BeginsLongerLetter(static_cast<char32_t>(u_tolower(First)),
                                           static_cast<char32_t>(u_tolower(Second)))) {
            if (Copied == 0)
                Out.clear();
            Out.append(Text.substr(Copied, Start - Copied));
            Out += Joiner;
            Copied = Start;
        }
        First = Second;
        Second = C;
    }
    if (Copied == 0)
        return Text;
    Out.append(Text.substr(Copied));
    return Out;
}

// Case ignored: the collator then sees the lowercase of each letter. Lowercase
// rather than case folding, which would turn the micro sign, a symbol to the
// platform, into the Greek letter mu. False when Line is all Latin-1 (and
// joiners), which has no accent on its own.
bool Lowercase(std::u16string_view Line, std::u16string& Out)
{
    // Most lines are Latin-1 (a French word list is) in one case or with
    // capitals only after other than a lowercase letter: no need for ICU there.
    Out.resize(Line.size());
    std::size_t Done = 0;
    std::uint16_t Before = 0;
    for (; Done < Line.size(); ++Done) {
        const char16_t C = Line[Done];
        if (C > 0xFF) {
            if (C != Joiner)
                break;
            Out[Done] = C;
            Before = 0;
            continue;
        }
        const std::uint16_t Cases = Latin1Cases[C];
        if ((Before >> 1) & Cases & Latin1UpperLetter)
            break;
        Out[Done] = static_cast<char16_t>(Cases & 0xFF);
        Before = Cases;
    }
    if (Done == Line.size())
        return false;
    thread_local std::u16string Joined;
    const std::u16string_view Text = JoinedAtCaseChange(Line, Joined);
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
        return true;
    }
}

// The tie part of a line's key: for each repeat mark, then for each word mark,
// its place and its weight.
void AppendTie(const PlatformCollator& Collator, const SplitLine& Parts, std::vector<std::uint8_t>& Keys)
{
    UCollationElements* Elements = Collator.Elements();
    UErrorCode Status = U_ZERO_ERROR;
    // The platform counts a mark's place in letters, as the first level weighs
    // them: a ligature counts as its letters, an accent on its own not at all.
    // The later the first mark stands, the earlier the line; then the lighter mark.
    // Each stretch between two marks is counted once (a line of many hyphens
    // costs no more than its length), and no letter forms across a mark.
    std::uint32_t Letters = 0;
    std::size_t Counted = 0;
    const auto AppendMark = [&](const MarkAt& Mark) {
        if (Mark.Offset < Counted) {
            Letters = 0;
            Counted = 0;
        }
        const std::u16string_view Stretch = std::u16string_view(Parts.Stripped).substr(Counted, Mark.Offset - Counted);
        ucol_setText(Elements, Stretch.data(), IcuLength(Stretch), &Status);
        for (std::int32_t Element; (Element = ucol_next(Elements, &Status)) != UCOL_NULLORDER && U_SUCCESS(Status);) {
            if (ucol_primaryOrder(Element) != 0 && (Element & ContinuationMask) != ContinuationMask)
                ++Letters;
        }
        if (U_FAILURE(Status))
            throw std::runtime_error(CoreTexts::KeyFailed);
        Counted = Mark.Offset;
        const std::uint32_t Place = std::numeric_limits<std::uint32_t>::max() - Letters;
        const std::uint8_t Bytes[] = {static_cast<std::uint8_t>(Place >> 24), static_cast<std::uint8_t>(Place >> 16),
                                      static_cast<std::uint8_t>(Place >> 8), static_cast<std::uint8_t>(Place),
                                      Mark.Weight};
        Keys.insert(Keys.end(), std::begin(Bytes), std::end(Bytes));
    };
    // The platform weighs a line's repeat marks before its word marks, and a
    // line with one more after one without: each behind five bytes 0xFF, above
    // any word mark's part (the four bytes of its place, then its weight).
    constexpr std::uint8_t RepeatFirst[] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    for (const MarkAt& Mark : Parts.Marks) {
        if (Mark.Repeat) {
            Keys.insert(Keys.end(), std::begin(RepeatFirst), std::end(RepeatFirst));
            AppendMark(Mark);
        }
    }
    Letters = 0;
    Counted = 0;
    for (const MarkAt& Mark : Parts.Marks) {
        if (!Mark.Repeat)
            AppendMark(Mark);
    }
}

void CheckIcu(UErrorCode Status, const std::string& Locale)
{
    if (U_FAILURE(Status))
        throw std::runtime_error(CoreTexts::CollationOpenStart + Locale + CoreTexts::CollationOpenEnd
                                 + u_errorName(Status));
}

// ICU puts a run of combining marks into canonical order by insertion, which
// takes time quadratic in the run's length. Marks that follow each other this
// long occur in no ordinary text.
constexpr std::size_t LongestMarkRun = 32;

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
            if (Previous >= 0xC0 && u_getCombiningClass(Previous) == 0
                && u_getIntPropertyValue(Previous, UCHAR_TRAIL_CANONICAL_COMBINING_CLASS) != 0)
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

// Line in canonical decomposed form (NFD), built in O(n log n): every code
// point decomposed on its own, then each run of marks stably sorted by
// combining class, which is what canonical ordering is. A
// letter of the language's own written as one character (Finnish ä) stays
// whole: the platform keeps it a letter whatever accent follows it.
std::u16string_view Decomposed(std::u16string_view Line, const PlatformCollator& Collator, std::u16string& Out)
{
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
        // A letter whose decomposition holds a letter the platform weighs
        // apart stays whole (a Hangul syllable and its jamo): no accent goes
        // between them. ブ's voiced sound mark, which has no joiner before it
        // (ApartMarksJoined), weighs as in ブ.
        if (U_FAILURE(Status) || Length < 0 || std::any_of(Decomposition, Decomposition + Length, [&](UChar D) {
                return Collator.WeighsApart(D) && u_getCombiningClass(D) == 0;
            })) {
            CodePoints.push_back(C);
            continue;
        }
        if (Collator.HasAccentedLetters() && Length > 1) {
            std::int32_t K = 0;
            UChar32 Base;
            UChar32 Mark;
            U16_NEXT(Decomposition, K, Length, Base);
            U16_NEXT(Decomposition, K, Length, Mark);
            if (Collator.FormsLetter(static_cast<char32_t>(Base), static_cast<char32_t>(Mark))) {
                CodePoints.push_back(C);
                continue;
            }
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
        std::stable_sort(Run, End,
                         [](UChar32 A, UChar32 B) { return u_getCombiningClass(A) < u_getCombiningClass(B); });
        Run = End;
    }
    Out.clear();
    for (UChar32 C : CodePoints)
        AppendCodePoint(C, Out);
    return Out;
}

// Line, or Line in NFD where it needs it: apart, so that most lines pay only
// for the test.
std::u16string_view CanonicallyOrdered(std::u16string_view Line, const PlatformCollator& Collator, std::u16string& Out)
{
    return NeedsDecomposing(Line) ? Decomposed(Line, Collator, Out) : Line;
}

// Text with a grapheme joiner before each accent that the platform weighs as
// an accent where ICU would take it with the letter before as one letter of
// the language: an accent after another on that letter (Finnish "ạ̈" is an a
// with two accents, not ä with one), and the accents of a letter written as
// one character with two of them (ǘ); and before the first accent or ʼ after
// a letter whose accents the rules add to its own (Lithuanian y). A U+200D
// before the accent of a letter that the tailoring takes as one with it,
// where another accent follows that the rules weigh together with it
// (Lithuanian ū and U+0303 as u with the two, as the platform adds them).
// Text itself where there is none.
std::u16string_view AccentsAsWritten(std::u16string_view Text, const PlatformCollator& Collator, std::u16string& Out)
{
    UErrorCode Status = U_ZERO_ERROR;
    const UNormalizer2* Nfd = unorm2_getNFDInstance(&Status);
    if (U_FAILURE(Status))
        throw std::runtime_error(CoreTexts::KeyFailed);
    UChar32 Base = 0;
    std::size_t Accents = 0;
    bool Changed = false;
    Out.clear();
    for (std::size_t I = 0; I < Text.size();) {
        UChar32 C;
        U16_NEXT(Text.data(), I, Text.size(), C);
        const bool Mark = u_getCombiningClass(C) != 0;
        if ((Mark || C == ModifierApostrophe) && Accents == 0 && Collator.AddsAnyAccents() && !Out.empty()
            && Out.back() != Joiner && Collator.AddsAccentsTo(static_cast<char32_t>(Base))) {
            Out += Joiner;
            Changed = true;
        }
        if (Mark) {
            if (Accents == 0 && I < Text.size()) {
                UChar32 Next;
                U16_GET(Text.data(), 0, I, Text.size(), Next);
                if (Collator.AddsToAccent(static_cast<char32_t>(Base), static_cast<char32_t>(C),
                                          static_cast<char32_t>(Next))) {
                    Out += WordJoiner;
                    Changed = true;
                }
            }
            if ((Accents > 0 && Collator.FormsLetter(static_cast<char32_t>(Base), static_cast<char32_t>(C)))
                || (Accents == 0 && Collator.ReadsApartBefore(Out, static_cast<char32_t>(C)))) {
                Out += Joiner;
                Changed = true;
            }
            ++Accents;
            AppendCodePoint(C, Out);
            continue;
        }
        Base = C;
        Accents = 0;
        if (u_getIntPropertyValue(C, UCHAR_TRAIL_CANONICAL_COMBINING_CLASS) == 0) {
            AppendCodePoint(C, Out);
            continue;
        }
        UChar Decomposition[32];
        const std::int32_t Length = unorm2_getDecomposition(Nfd, C, Decomposition, 32, &Status);
        if (U_FAILURE(Status) || Length <= 0) {
            Status = U_ZERO_ERROR;
            AppendCodePoint(C, Out);
            continue;
        }
        std::int32_t K = 0;
        U16_NEXT(Decomposition, K, Length, Base);
        const std::int32_t FirstAccent = K;
        bool Letter = false;
        while (K < Length) {
            UChar32 Mark;
            U16_NEXT(Decomposition, K, Length, Mark);
            ++Accents;
            Letter = Letter || Collator.FormsLetter(static_cast<char32_t>(Base), static_cast<char32_t>(Mark));
        }
        if (Accents < 2 || !Letter) {
            AppendCodePoint(C, Out);
            continue;
        }
        AppendCodePoint(Base, Out);
        Out += Joiner;
        Out.append(reinterpret_cast<const char16_t*>(Decomposition) + FirstAccent,
                   static_cast<std::size_t>(Length - FirstAccent));
        Changed = true;
    }
    return Changed ? std::u16string_view(Out) : Text;
}

// Text with a grapheme joiner before each accent the collator weighs apart
// (a kana sound mark written on its own, not ブ's), or Text itself where there
// is none. The platform adds up the accents on a letter in any order: the
// mark goes where canonical order puts it, before the accents of a higher
// class (コ, caron, voiced mark as コ, voiced mark, caron), which the joiner
// would keep ICU from doing. Before decomposition, which then tells the
// letters' own marks from those written apart.
std::u16string_view ApartMarksJoined(std::u16string_view Text, const PlatformCollator& Collator, std::u16string& Out)
{
    const auto Mark = [](char16_t C) { return u_getCombiningClass(C) != 0; };
    const auto ApartMark = [&](char16_t C) { return Mark(C) && Collator.WeighsApart(C); };
    if (std::ranges::none_of(Text, ApartMark))
        return Text;
    Out.clear();
    for (const char16_t C : Text) {
        if (!ApartMark(C)) {
            Out += C;
            continue;
        }
        std::size_t At = Out.size();
        while (At > 0 && Mark(Out[At - 1]) && u_getCombiningClass(Out[At - 1]) > u_getCombiningClass(C))
            --At;
        if (At == 0 || Out[At - 1] != Joiner)
            Out.insert(At++, 1, Joiner);
        Out.insert(At, 1, C);
    }
    return Out;
}

// Whether Text holds an accent or ʼ right after an accent: most lines hold
// none, and need no look at each letter's accents for AddsToAccent.
bool HasStackedAccents(std::u16string_view Text)
{
    bool AfterMark = false;
    for (const char16_t C : Text) {
        const bool Mark = C >= ModifierApostrophe && WeighsAsAccent(C);
        if (Mark && AfterMark)
            return true;
        AfterMark = Mark;
    }
    return false;
}

bool IsInitialJamo(char16_t C)
{
    return (C >= 0x1100 && C <= 0x115F) || (C >= 0xA960 && C <= 0xA97F);
}

bool IsVowelJamo(char16_t C)
{
    return (C >= 0x1160 && C <= 0x11A7) || (C >= 0xD7B0 && C <= 0xD7C6);
}

bool IsFinalJamo(char16_t C)
{
    return (C >= 0x11A8 && C <= 0x11FF) || (C >= 0xD7CB && C <= 0xD7FB);
}

// Text with a grapheme joiner before each character the collator weighs apart
// but the accents (ApartMarksJoined), none before one that follows a joiner
// already, or Text itself where there is none. The platform weighs an initial, a vowel and a final jamo after it
// as their jamo, but as one letter, shorter than any with one more: two
// joiners after them, which the rules weigh before any jamo alone, end it. An
// accent after the initial stays in the letter; one after the vowel ends it.
std::u16string_view WeighedApart(std::u16string_view Text, const PlatformCollator& Collator, std::u16string& Out)
{
    const auto Mark = [](char16_t C) { return u_getCombiningClass(C) != 0; };
    const auto Apart = [&](char16_t C) { return Collator.WeighsApart(C); };
    if (std::ranges::none_of(Text, [&](char16_t C) { return Apart(C) && !Mark(C); }))
        return Text;
    Out.clear();
    const bool Syllables = Collator.EndsJamoSyllables();
    // In a syllable of jamo: 1 after its initial, 2 after its vowel, 3 after its final.
    int InSyllable = 0;
    bool Ended = false;
    const auto End = [&] {
        Out += Joiner;
        Out += Joiner;
        InSyllable = 0;
        Ended = true;
    };
    for (auto It = Text.begin(); It != Text.end(); ++It) {
        const char16_t C = *It;
        if (InSyllable == 1 && Mark(C)) {
            Out += C;
            continue;
        }
        if (InSyllable == 1 && IsVowelJamo(C))
            InSyllable = 2;
        else if (InSyllable == 2 && IsFinalJamo(C))
            InSyllable = 3;
        else if (InSyllable >= 2)
            End();
        else
            InSyllable = 0;
        if (Syllables && InSyllable == 0 && IsInitialJamo(C)) {
            const auto Next = std::find_if_not(It + 1, Text.end(), Mark);
            InSyllable = Next != Text.end() && IsVowelJamo(*Next) ? 1 : 0;
        }
        if (Apart(C) && !Mark(C) && (Ended || Out.empty() || Out.back() != Joiner))
            Out += Joiner;
        Ended = false;
        Out += C;
        if (InSyllable == 3)
            End();
    }
    if (InSyllable >= 2)
        End();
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

// The characters that carry no accent under Language (LanguageTailorings.inc), or none.
std::span<const CharacterRange> UnaccentedUnder(std::string_view Language)
{
    for (const UnaccentedCharacters& Characters : LanguageUnaccented) {
        if (OfLanguage(Characters.Locale, Language))
            return Characters.Ranges;
    }
    return {};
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

// Language's tailoring as compiled at build time, or none.
const LanguageBinary* BuiltTailoring(std::string_view Language)
{
    for (const LanguageBinary& Built : LanguageBinaries) {
        if (OfLanguage(Built.Locale, Language))
            return &Built;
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

void PlatformCollator::CloseElements::operator()(UCollationElements* Elements) const
{
    ucol_closeElements(Elements);
}

UCollationElements* PlatformCollator::Elements() const
{
    if (!ElementsOfTexts) {
        UErrorCode Status = U_ZERO_ERROR;
        ElementsOfTexts.reset(ucol_openElements(Collator.get(), nullptr, 0, &Status));
        if (U_FAILURE(Status) || !ElementsOfTexts)
            throw std::runtime_error(CoreTexts::KeyFailed);
    }
    return ElementsOfTexts.get();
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
    const LanguageBinary* Built = LanguageRules ? nullptr : BuiltTailoring(Language);
    // A locale of the language with other rules of its own (another country's:
    // Chinese of Taiwan orders by strokes, where the language's rules place
    // every Chinese character as in China) keeps them, without the rules
    // derived over the language's own.
    if (Built && Built->LocaleRulesHash != RulesHash(Own)) {
        Built = nullptr;
        LanguageRules = std::u16string_view();
    } else {
        Unaccented = UnaccentedUnder(Language);
    }
    if (!LanguageRules)
        LanguageRules = GeneratedLanguageRules(Language);
    // Neither letters of their own nor rules of the language's: French, English.
    const bool Neutral = !Built && Own.empty() && LanguageRules->empty();
    if (Built) {
        Collator.reset(ucol_openBinary(Built->Bytes, static_cast<std::int32_t>(Built->Size), Root(), &Status));
    } else if (Neutral) {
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
    // The neutral order's own (Cyrillic й and ї) are left to ICU, as the time
    // to find them would be spent on every French or English list.
    if (!Neutral)
        FindLetters(IcuLocale);
}

PlatformCollator::PlatformCollator(const PlatformCollator& Other)
    : AccentedLetters(Other.AccentedLetters)
    , LongerLetterStarts(Other.LongerLetterStarts)
    , LettersReadApart(Other.LettersReadApart)
    , LetterPairs(Other.LetterPairs)
    , Apart(Other.Apart)
    , AccentsAdded(Other.AccentsAdded)
    , MarkedLetters(Other.MarkedLetters)
    , AccentPairs(Other.AccentPairs)
    , JamoSyllableEnd(Other.JamoSyllableEnd)
    , Unaccented(Other.Unaccented)
{
    UErrorCode Status = U_ZERO_ERROR;
    Collator.reset(ucol_clone(Other.Collator.get(), &Status));
    if (U_FAILURE(Status) || !Collator)
        throw std::runtime_error(CoreTexts::CollationCopyFailed + std::string(u_errorName(Status)));
}

PlatformCollator::~PlatformCollator() = default;

void PlatformCollator::FindLetters(const std::string& IcuLocale)
{
    struct CloseSet {
        void operator()(USet* Set) const { uset_close(Set); }
    };
    // Those the tailorings make, the neutral order's Cyrillic ones among them:
    // asking for ICU's root's too takes longer than sorting a list of a few
    // thousand lines.
    UErrorCode Status = U_ZERO_ERROR;
    const std::unique_ptr<USet, CloseSet> Contractions(ucol_getTailoredSet(Collator.get(), &Status));
    CheckIcu(Status, IcuLocale);
    const auto Primary = [&](const UChar* Text, std::int32_t Length) {
        const std::u16string_view String(reinterpret_cast<const char16_t*>(Text), static_cast<std::size_t>(Length));
        std::optional<std::vector<std::uint8_t>> Level = FirstLevel(Collator.get(), String);
        if (!Level)
            throw std::runtime_error(CoreTexts::KeyFailed);
        return *std::move(Level);
    };
    // Whether the collator weighs a letter and its accent as the letter and
    // that accent apart (Lithuanian ū as u and U+0304, not ė as e and U+0307).
    const auto WeighedAsWritten = [&](const UChar* Text, std::int32_t Length) {
        std::u16string Apart(reinterpret_cast<const char16_t*>(Text), static_cast<std::size_t>(Length));
        Apart.insert(Apart.size() - 1, 1, WordJoiner);
        return ucol_strcoll(Collator.get(), Text, Length, Apart.data(), IcuLength(Apart)) == UCOL_EQUAL;
    };
    AccentedLetters.clear();
    MarkedLetters.clear();
    AccentPairs.clear();
    AccentsAdded.clear();
    LongerLetterStarts.clear();
    LettersReadApart.clear();
    LetterPairs.clear();
    Apart.clear();
    JamoSyllableEnd = false;
    const UNormalizer2* Nfd = unorm2_getNFDInstance(&Status);
    CheckIcu(Status, IcuLocale);
    // The strings, sorted to be looked up (the set's own look-up is linear).
    std::vector<std::u16string> Strings;
    for (std::int32_t Item = 0; Item < uset_getItemCount(Contractions.get()); ++Item) {
        UChar32 Start;
        UChar32 End;
        UChar Text[8];
        const std::int32_t Length = uset_getItem(Contractions.get(), Item, &Start, &End, Text, 8, &Status);
        if (Status == U_BUFFER_OVERFLOW_ERROR) {
            Status = U_ZERO_ERROR;
            continue;
        }
        if (Length > 0)
            Strings.emplace_back(reinterpret_cast<const char16_t*>(Text), static_cast<std::size_t>(Length));
    }
    std::ranges::sort(Strings);
    const auto Contains = [&](const UChar* Text, std::int32_t Length) {
        return std::ranges::binary_search(
            Strings, std::u16string_view(reinterpret_cast<const char16_t*>(Text), static_cast<std::size_t>(Length)),
            std::less<>());
    };
    for (const std::u16string& String : Strings) {
        const UChar* Text = reinterpret_cast<const UChar*>(String.data());
        const std::int32_t Length = IcuLength(String);
        // A rule such as "c = cṣ / ṣ" over a letter such as "cs".
        UChar Decomposed[16];
        const std::int32_t DecomposedLength = unorm2_normalize(Nfd, Text, Length, Decomposed, 16, &Status);
        if (U_FAILURE(Status)) {
            Status = U_ZERO_ERROR;
        } else if (DecomposedLength >= 3 && DecomposedLength <= 4
                   && std::all_of(Decomposed, Decomposed + DecomposedLength - 1, [](UChar C) { return u_isalpha(C); })
                   && u_getCombiningClass(Decomposed[DecomposedLength - 1]) != 0
                   && Contains(Decomposed, DecomposedLength - 1)) {
            LettersReadApart.emplace_back(reinterpret_cast<const char16_t*>(Decomposed),
                                          static_cast<std::size_t>(DecomposedLength));
        }
        std::int32_t K = 0;
        UChar32 Base;
        U16_NEXT(Text, K, Length, Base);
        if (K == Length)
            continue;
        UChar32 Mark;
        U16_NEXT(Text, K, Length, Mark);
        // The neutral rules weigh a joiner and an accent as that accent at the
        // start of a line (MoveLeadingMark); a language's, a character apart.
        if (K == Length && Base == Joiner && Mark == Joiner) {
            JamoSyllableEnd = true;
            continue;
        }
        if (K == Length && Base == Joiner && Mark <= 0xFFFF && !IsLeadingMark(static_cast<char16_t>(Mark))) {
            Apart.push_back(static_cast<char16_t>(Mark));
            continue;
        }
        // A letter, a joiner and an accent (AccentsAsWritten puts the joiner there).
        if (Mark == Joiner && Base != Joiner && K < Length && u_getCombiningClass(Base) == 0) {
            AccentsAdded.push_back(static_cast<char32_t>(Base));
            continue;
        }
        if (K == Length && u_getCombiningClass(Base) == 0 && u_getCombiningClass(Mark) != 0) {
            if (Primary(Text, Length) != Primary(Text, K - U16_LENGTH(Mark)))
                AccentedLetters.emplace_back(static_cast<char32_t>(Base), static_cast<char32_t>(Mark));
            else if (Base != Joiner && WeighedAsWritten(Text, Length))
                MarkedLetters.emplace_back(static_cast<char32_t>(Base), static_cast<char32_t>(Mark));
        }
        if (K == Length && u_getCombiningClass(Base) != 0
            && (u_getCombiningClass(Mark) != 0 || Mark == ModifierApostrophe))
            AccentPairs.emplace_back(static_cast<char32_t>(Base), static_cast<char32_t>(Mark));
        const std::int32_t PairLength = K;
        if (!u_islower(Base) || !u_islower(Mark))
            continue;
        if (K == Length) {
            LetterPairs.emplace_back(static_cast<char32_t>(Base), static_cast<char32_t>(Mark));
            continue;
        }
        UChar32 Third;
        U16_NEXT(Text, K, Length, Third);
        if (K == Length && u_islower(Third) && Contains(Text, PairLength))
            LongerLetterStarts.emplace_back(static_cast<char32_t>(Base), static_cast<char32_t>(Mark));
    }
    std::ranges::sort(AccentedLetters);
    std::ranges::sort(MarkedLetters);
    std::ranges::sort(AccentPairs);
    std::ranges::sort(LongerLetterStarts);
    LongerLetterStarts.erase(std::unique(LongerLetterStarts.begin(), LongerLetterStarts.end()),
                             LongerLetterStarts.end());
    std::ranges::sort(LetterPairs);
    std::ranges::sort(LettersReadApart);
    LettersReadApart.erase(std::unique(LettersReadApart.begin(), LettersReadApart.end()), LettersReadApart.end());
    std::ranges::sort(Apart);
    std::ranges::sort(AccentsAdded);
    AccentsAdded.erase(std::unique(AccentsAdded.begin(), AccentsAdded.end()), AccentsAdded.end());
}

bool PlatformCollator::FormsLetter(char32_t Base, char32_t Mark) const
{
    return std::ranges::binary_search(AccentedLetters, std::pair(Base, Mark));
}

bool PlatformCollator::CarriesNoAccent(char32_t C) const
{
    const auto After = std::ranges::upper_bound(Unaccented, C, std::less<>(), &CharacterRange::First);
    return After != Unaccented.begin() && C <= std::prev(After)->Last;
}

bool PlatformCollator::AddsToAccent(char32_t Base, char32_t Mark, char32_t Next) const
{
    return std::ranges::binary_search(AccentPairs, std::pair(Mark, Next))
           && std::ranges::binary_search(MarkedLetters, std::pair(Base, Mark));
}

bool PlatformCollator::BeginsLongerLetter(char32_t First, char32_t Second) const
{
    return std::ranges::binary_search(LongerLetterStarts, std::pair(First, Second));
}

bool PlatformCollator::ReadsApartBefore(std::u16string_view Text, char32_t Mark) const
{
    return std::ranges::any_of(LettersReadApart, [&](const std::u16string& Letters) {
        const std::u16string_view Letter = std::u16string_view(Letters).substr(0, Letters.size() - 1);
        if (Letters.back() != Mark || !Text.ends_with(Letter))
            return false;
        const std::size_t First = Text.size() - Letter.size();
        return First == 0
               || !std::ranges::binary_search(LetterPairs, std::pair<char32_t, char32_t>(Text[First - 1], Text[First]));
    });
}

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
    Split(Collator, Line, Parts);
    std::u16string Ordered;
    // One buffer per thread: keys are made for every line, often on several threads.
    thread_local std::u16string Folded;
    thread_local std::u16string Accented;
    std::u16string_view Letters = Parts.Letters;
    if (Collator.HasLongerLetters()) {
        thread_local std::u16string Cased;
        Letters = JoinedAfterCapitalPair(Parts.Letters, Collator, Cased);
    }
    if (Collator.WeighsAnyApart()) {
        thread_local std::u16string Marked;
        Letters = ApartMarksJoined(Letters, Collator, Marked);
    }
    const bool Unicode = Lowercase(CanonicallyOrdered(Letters, Collator, Ordered), Folded);
    thread_local std::u16string Apart;
    std::u16string_view Weighed =
        Unicode
                && (Collator.HasAccentedLetters() || Collator.HasLettersReadApart() || Collator.AddsAnyAccents()
                    || (Collator.HasMarkedLetters() && HasStackedAccents(Folded)))
            ? AccentsAsWritten(Folded, Collator, Accented)
            : Folded;
    if (Unicode && Collator.WeighsAnyApart())
        Weighed = WeighedApart(Weighed, Collator, Apart);
    const std::int32_t Length = IcuLength(Weighed);
    const std::size_t Start = Keys.size();
    // Most keys fit in this guess; a longer one is asked for again at its size.
    std::size_t Room = 3 * Weighed.size() + 16;
    for (;;) {
        if (Room > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
            throw std::length_error(CoreTexts::LineTooLong);
        Keys.resize(Start + Room);
        const std::int32_t Needed = ucol_getSortKey(Collator.get(), Weighed.data(), Length, Keys.data() + Start,
                                                    static_cast<std::int32_t>(Room));
        if (Needed <= 0)
            throw std::runtime_error(CoreTexts::KeyFailed);
        if (static_cast<std::size_t>(Needed) <= Room) {
            Keys.resize(Start + static_cast<std::size_t>(Needed));
            break;
        }
        Room = static_cast<std::size_t>(Needed);
    }
    if (!Parts.Marks.empty())
        AppendTie(Collator, Parts, Keys);
    return Keys.size() - Start;
}

} // namespace lindavo
