#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct UCollator;

namespace lindavo {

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

private:
    struct CloseCollator {
        void operator()(UCollator* Collator) const;
    };
    static const UCollator* Root();
    void Open(const std::string& IcuLocale, std::optional<std::u16string_view> LanguageRules);
    std::unique_ptr<UCollator, CloseCollator> Collator;
};

} // namespace lindavo
