#pragma once

#include <string>
#include <vector>

namespace qv {

enum class ProductType { Consumable, NonConsumable };

// What the game asks the store to sell.
struct ProductDefinition {
    std::string id;
    ProductType type = ProductType::Consumable;
    std::string title;
    float priceUsd = 0;
};

// The same as the store sells it, in the player's currency.
struct StoreProduct {
    ProductDefinition definition;
    std::string localizedPriceText;
    float localizedPrice = 0;
    std::string currencyCode;
};

struct StoreTransaction {
    std::string id;
    StoreProduct product;
    std::string receipt;
};

enum class PurchaseFailureReason {
    PurchasingUnavailable = 0,
    ExistingPurchasePending = 1,
    ProductUnavailable = 2,
    SignatureInvalid = 3,
    UserCancelled = 4,
    PaymentDeclined = 5,
    DuplicateTransaction = 6,
    Unknown = 7,
};

// Called on the main thread, and never inside the request that it answers.
class IStoreListener {
public:
    virtual ~IStoreListener() = default;

    virtual void OnInitialized(const std::vector<StoreProduct>& products) = 0;
    virtual void OnInitializeFailed() = 0;

    // The player has paid. It comes again at every start until it has been finished.
    virtual void ProcessPurchase(const StoreTransaction& transaction) = 0;

    virtual void OnStorePurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) = 0;

    // Somebody else has to approve the payment; ProcessPurchase follows if they do.
    virtual void OnDeferred(const StoreProduct& product) = 0;
};

}  // namespace qv
