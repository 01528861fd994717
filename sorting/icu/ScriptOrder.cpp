/*
 * Sets a collator's script order from a table keyed by language. OrderFor reads the language part
 * of the locale id and looks it up in LanguageScriptOrders. It falls back to NeutralScriptOrder
 * when the language cannot be read or is not listed. ApplyScriptOrder passes the chosen codes to
 * ucol_setReorderCodes.
 */
#include "ScriptOrder.h"

#include <unicode/ucol.h>
#include <unicode/uloc.h>
#include <unicode/uscript.h>

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace lindavo {

namespace {

struct LanguageScriptOrder {
    std::string_view Language;
    std::span<const UScriptCode> Order;
};

#include "ScriptOrder.inc"

std::span<const UScriptCode> OrderFor(const std::string& IcuLocale)
{
    char Language[ULOC_LANG_CAPACITY] = {};
    UErrorCode Status = U_ZERO_ERROR;
    const std::int32_t Length = uloc_getLanguage(IcuLocale.c_str(), Language, sizeof Language, &Status);
    // A language that fills the buffer comes without its NUL: only the length is read.
    if (Status == U_ZERO_ERROR && Length < static_cast<std::int32_t>(sizeof Language)) {
        const std::string_view Name(Language, static_cast<std::size_t>(Length));
        for (const LanguageScriptOrder& Own : LanguageScriptOrders) {
            if (Own.Language == Name)
                return Own.Order;
        }
    }
    return NeutralScriptOrder;
}

} // namespace

void ApplyScriptOrder(UCollator* Collator, const std::string& IcuLocale, UErrorCode& Status)
{
    const std::span<const UScriptCode> Order = OrderFor(IcuLocale);
    // ucol_setReorderCodes takes int32_t codes, so the UScriptCode values are copied into that
    // type first.
    const std::vector<std::int32_t> Codes(Order.begin(), Order.end());
    ucol_setReorderCodes(Collator, Codes.data(), static_cast<std::int32_t>(Codes.size()), &Status);
}

} // namespace lindavo
