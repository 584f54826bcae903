/*
 * Builds a price text from the store's string, less two currency signs, or from the default price
 * when that string is empty or "0". The separator affects only the default price.
 */
#include "core/market/market_item.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/utf8.h"

namespace qv {

std::string MarketItemModel::PriceText(char decimalSeparator) const {
    if (localizedPriceText.empty() || localizedPriceText == "0") {
        std::string text = fmt::format("{}", defaultPrice);
        // With ',' a default price of 4.99 becomes "4,99".
        std::ranges::replace(text, '.', decimalSeparator);
        return text;
    }
    // Both signs take several bytes in UTF-8, so they are removed as whole code points.
    std::u32string text = unicode::Decode(localizedPriceText);
    std::erase_if(text, [](char32_t sign) { return sign == U'₫' || sign == U'₪'; });
    return unicode::Encode(text);
}

}  // namespace qv
