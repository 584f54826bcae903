#pragma once

#include <string>

namespace qv {

// Where a purchase was started.
enum class PurchasePlacement { None = 0, Store = 1, SmartOfferPopup = 2, Seasons = 5, SeasonsPopup = 6 };

// Pending: deferred or unanswered. It blocks no other purchase, and may still be granted.
enum class PurchaseStatus { Processing = 1, Success = 2, Pending = 3, Fail = 4 };

// What analytics is told of a purchase. The counts and the revenue include it.
struct PurchaseSuccessInfo {
    PurchasePlacement placement = PurchasePlacement::None;
    std::string transactionId;
    std::string productId;
    std::string currencyCode;
    int productBuyCount = 0;
    int totalPurchases = 0;
    float localizedPrice = 0;
    float defaultPriceUSD = 0;
    float socialPriceEUR = 0;
    float totalGrossRevenueUSD = 0;
};

}  // namespace qv
