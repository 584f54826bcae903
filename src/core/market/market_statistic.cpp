/*
 * Keeps a purchase counter for each product id. IncrementPurchaseCount never adds a counter, so an
 * id that is not in the list has to go through UpdateStats before it can be counted. Sums and
 * counts stop at the int limit instead of wrapping.
 */
#include "core/market/market_statistic.h"

#include <algorithm>

#include "core/util/math_util.h"

namespace qv {

int MarketStatisticModel::TotalPurchases() const {
    int total = 0;
    for (const KeyValueCounter& counter : itemList) total = MathUtil::SaturatingAdd(total, counter.value);
    return total;
}

void MarketStatisticModel::UpdateStats(const std::vector<std::string>& keys) {
    for (const std::string& key : keys) {
        // A known key keeps its count, so passing the same keys again changes nothing.
        if (std::ranges::find(itemList, key, &KeyValueCounter::key) == itemList.end())
            itemList.push_back({key, 0});
    }
}

KeyValueCounter MarketStatisticModel::IncrementPurchaseCount(std::string_view purchaseId) {
    const auto counter = std::ranges::find(itemList, purchaseId, &KeyValueCounter::key);
    // An unknown id leaves the list as it is; the caller can tell by the "error" key.
    if (counter == itemList.end()) return {"error", 0};
    counter->value = MathUtil::SaturatingAdd(counter->value, 1);
    return *counter;
}

}  // namespace qv
