#pragma once

#include <memory>
#include <string>

struct UCollator;

namespace lindavo {

// An ICU collator for one locale, tailored to the platform's order
// (PlatformTailoring.inc): lines are lowercased before they are weighed, so
// third strength counts width and kana type but not case; French accent
// order for French. Hyphens and apostrophes are taken out of the line before
// and break a tie at the very end (IcuCollation.cpp).
class PlatformCollator {
public:
    // IcuLocale is an ICU locale id such as "fr_FR" or "root".
    explicit PlatformCollator(const std::string& IcuLocale);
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
    std::unique_ptr<UCollator, CloseCollator> Collator;
};

} // namespace lindavo
