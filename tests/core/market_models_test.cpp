/*
 * Checks the market's plain data: product names that map back to their ids, the price text shown
 * to the player, and purchase counts.
 */
#include <gtest/gtest.h>

#include "core/market/market_item.h"
#include "core/market/market_statistic.h"

namespace qv {
namespace {

TEST(ProductId, EveryProductIsFoundByItsName) {
    int products = 0;
    // Runs over 23 numbers, of which 20 are products and the others must be named "none". The
    // count below keeps the loop from passing by skipping everything.
    for (int number = -1; number <= 21; ++number) {
        const auto id = static_cast<ProductId>(number);
        if (ProductName(id) == "none") continue;
        EXPECT_EQ(ProductIdOf(ProductName(id)), id);
        ++products;
    }
    EXPECT_EQ(products, 20);
    EXPECT_EQ(ProductName(ProductId::golden_pass), "golden_pass");
    EXPECT_EQ(ProductIdOf("coins_241"), ProductId::none);
}

TEST(MarketItem, ShowsTheStoresPriceOrElseTheDefault) {
    const struct {
        const char* fromStore;
        char separator;
        const char* shown;
    } cases[] = {
        {"", '.', "1.99"},      {"0", ',', "1,99"}, {"$2.49", ',', "$2.49"}, {"45.000 ₫", '.', "45.000 "},
        {"₪7.90", '.', "7.90"},
    };
    for (const auto& each : cases) {
        const MarketItem item{.defaultPrice = 1.99f, .localizedPriceText = each.fromStore};
        // An empty or "0" store price falls back to 1.99 with the given separator. A real store
        // price keeps its own separator, but loses the ₫ or ₪ sign; the space before ₫ stays.
        EXPECT_EQ(item.PriceText(each.separator), each.shown);
    }
}

TEST(MarketStatistic, CountsOnlyRegisteredProducts) {
    MarketStatistic statistic;
    statistic.UpdateStats({"no_ads", "coins_240", "no_ads"});
    statistic.IncrementPurchaseCount("coins_240");
    // Registering "coins_240" again keeps its count of 1, so the next purchase makes 2. Together
    // with one "small_bag" the total is 3, and the refused "large_bag" adds nothing.
    statistic.UpdateStats({"coins_240", "small_bag"});

    EXPECT_EQ(statistic.IncrementPurchaseCount("coins_240").value, 2);
    EXPECT_EQ(statistic.IncrementPurchaseCount("small_bag").value, 1);
    EXPECT_EQ(statistic.IncrementPurchaseCount("large_bag").key, "error");
    EXPECT_EQ(statistic.TotalPurchases(), 3);
    EXPECT_EQ(statistic.itemList.size(), 3u);
}

}  // namespace
}  // namespace qv
