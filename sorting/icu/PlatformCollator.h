#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct UCollator;
struct UCollationElements;

namespace lindavo {

struct CharacterRange;

// An ICU collator for one locale, tailored to the platform's order
// (PlatformTailoring.inc, then for the languages where the platform orders
// letters otherwise than ICU, LanguageTailorings.inc): lines are lowercased before they are weighed, so
// third strength counts width and kana type but not case; French accent
// order for French. Hyphens and apostrophes are taken out of the line before
// and break a tie at the very end (IcuCollation.cpp).
class PlatformCollator {
public:
    // IcuLocale is an ICU locale id such as "fr_FR" or "root".
    explicit PlatformCollator(const std::string& IcuLocale);
    // The same with LanguageRules (ICU rules) in place of the language's
    // generated ones: what the tools that derive those rules try out.
    PlatformCollator(const std::string& IcuLocale, std::u16string_view LanguageRules);
    // A clone: ICU collators must not be shared between threads.
    PlatformCollator(const PlatformCollator& Other);
    PlatformCollator& operator=(const PlatformCollator&) = delete;
    PlatformCollator(PlatformCollator&&) noexcept = default;
    ~PlatformCollator();

    UCollator* get() const { return Collator.get(); }
    // An iterator over the collation elements of texts, made once: making one
    // costs more than weighing a short line. Like the collator, for one thread.
    UCollationElements* Elements() const;

    // Whether the collator takes Base followed by Mark as one letter of the
    // language, with a place of its own (Finnish a and U+0308 as ä), where the
    // platform does so only with Mark right after Base. An accented form of
    // Base (Lithuanian ą) it weighs as Base with the sum of its accents, in
    // whatever order they are written, as ICU weighs them in canonical order.
    bool FormsLetter(char32_t Base, char32_t Mark) const;
    bool HasAccentedLetters() const { return !AccentedLetters.empty(); }
    // Whether the rules weigh C after a grapheme joiner on its own, as the
    // platform does, where ICU takes it as part of the letter before it (a
    // conjoining jamo of a Hangul syllable, the voiced sound mark of a kana).
    bool WeighsApart(char16_t C) const { return std::ranges::binary_search(Apart, C); }
    bool WeighsAnyApart() const { return !Apart.empty(); }
    // Whether the rules weigh two joiners as the end of a syllable written as
    // conjoining jamo, which the platform takes as one letter.
    bool EndsJamoSyllables() const { return JamoSyllableEnd; }

    // Whether the lowercase letters First and Second are one letter of the
    // language that also begins one of three (Hungarian dz, of dzs).
    bool BeginsLongerLetter(char32_t First, char32_t Second) const;
    bool HasLongerLetters() const { return !LongerLetterStarts.empty(); }

    // Whether Text ends in a letter of two or three of the language that the
    // collator reads apart when Mark follows it, as the letters before the
    // last, then the last with Mark (Hungarian c, then ṣ): the platform does so
    // only where the accented letter is written as one character. Not where
    // the letter's first letter ends a pair before it (Danish "aa" of "aaa").
    bool ReadsApartBefore(std::u16string_view Text, char32_t Mark) const;
    bool HasLettersReadApart() const { return !LettersReadApart.empty(); }

    // Whether the platform weighs C without an accent under the language, and
    // an accent written after it with the character before it (Chinese of
    // China: "a会̀" as "à会").
    bool CarriesNoAccent(char32_t C) const;
    bool HasUnaccented() const { return !Unaccented.empty(); }

    // Whether the rules weigh Base, a grapheme joiner and an accent as Base
    // with the sum of the two accents, as the platform weighs an accent
    // written after a letter it takes as another letter with an accent
    // (Lithuanian y and U+0301 as i), where ICU would read a letter with an
    // accent of its own (ý, which the platform orders after x).
    bool AddsAccentsTo(char32_t Base) const { return std::ranges::binary_search(AccentsAdded, Base); }
    bool AddsAnyAccents() const { return !AccentsAdded.empty(); }

    // Whether the tailoring takes Base and Mark as one letter that it weighs
    // as Base with Mark (Lithuanian ū), and weighs Mark and Next as the one
    // accent the platform adds them up to, which ICU sees only apart from Base.
    bool AddsToAccent(char32_t Base, char32_t Mark, char32_t Next) const;
    bool HasMarkedLetters() const { return !MarkedLetters.empty(); }

private:
    struct CloseCollator {
        void operator()(UCollator* Collator) const;
    };
    struct CloseElements {
        void operator()(UCollationElements* Elements) const;
    };
    static const UCollator* Root();
    void Open(const std::string& IcuLocale, std::optional<std::u16string_view> LanguageRules);
    void FindLetters(const std::string& IcuLocale);
    std::unique_ptr<UCollator, CloseCollator> Collator;
    mutable std::unique_ptr<UCollationElements, CloseElements> ElementsOfTexts;
    // The pairs of a letter and a mark that are a letter with a place of its own, sorted.
    std::vector<std::pair<char32_t, char32_t>> AccentedLetters;
    // The pairs of letters that are a letter and begin a longer one, sorted.
    std::vector<std::pair<char32_t, char32_t>> LongerLetterStarts;
    // Each letter of two or three read apart before an accent, then the accent
    // (decomposed).
    std::vector<std::u16string> LettersReadApart;
    // The pairs of letters that are a letter, sorted.
    std::vector<std::pair<char32_t, char32_t>> LetterPairs;
    // Those characters, sorted.
    std::vector<char16_t> Apart;
    // The letters an accent after which adds to their own, sorted.
    std::vector<char32_t> AccentsAdded;
    // The pairs of a letter and a mark taken as one and weighed as the letter
    // with an accent, and the pairs of accents weighed as one, sorted.
    std::vector<std::pair<char32_t, char32_t>> MarkedLetters;
    std::vector<std::pair<char32_t, char32_t>> AccentPairs;
    bool JamoSyllableEnd = false;
    std::span<const CharacterRange> Unaccented;
};

} // namespace lindavo
