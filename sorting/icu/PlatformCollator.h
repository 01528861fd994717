#pragma once

#include <memory>
#include <string>

struct UCollator;

namespace lindavo {

// An ICU collator for one locale: secondary strength (case and width
// ignored, accents counting), French accent order for French. Lines order by
// it with hyphens and apostrophes ignored except to break a tie at the very
// end, where the line without them comes first (LineCollation.cpp).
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
    std::unique_ptr<UCollator, CloseCollator> Collator;
};

} // namespace lindavo
