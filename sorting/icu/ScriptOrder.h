#pragma once

#include <unicode/utypes.h>

#include <string>

struct UCollator;

namespace lindavo {

// Puts the scripts of Collator in the platform's order for IcuLocale's language
// (ScriptOrder.inc), over whatever order the locale's own tailoring gives them.
// A failure is left in Status, as ICU's functions do.
void ApplyScriptOrder(UCollator* Collator, const std::string& IcuLocale, UErrorCode& Status);

} // namespace lindavo
