#pragma once

#include "core/records/key_value.h"

namespace qv {

// What the player has bought since the game was installed.
struct MarketStatisticModel {
    std::vector<KeyValueCounter> itemList;  // by product id, in the order registered
    float grossRevenue = 0;                 // US dollars, at catalogue prices
    QV_FIELDS(itemList, grossRevenue)

    int TotalPurchases() const;

    // Adds a counter for each id that has none.
    void UpdateStats(const std::vector<std::string>& keys);

    // Gives the counter as it now stands. An id without a counter is not counted and gives {"error", 0}.
    KeyValueCounter IncrementPurchaseCount(std::string_view purchaseId);

    void IncreaseGrossRevenue(float price) { grossRevenue += price; }
};
using MarketStatistic = MarketStatisticModel;

}  // namespace qv
