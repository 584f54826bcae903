/*
 * Plays a shopper against the sandbox store and checks what the listener is told about payments,
 * refusals, deferred payments and restored purchases. Start initializes the store of the current
 * launch, Buy fixes the sandbox's answer before asking for the product, and half a second of
 * frames lets the outcome arrive. A payment is delivered again at later starts until
 * FinishTransaction is called, so tests relaunch to see what the store still owes.
 */
#include <fmt/format.h>

#include "platform/purchases/purchase_service.h"
#include "platform/reachability.h"
#include "support/platform_test.h"

namespace qv {
namespace {

using testing::ElementsAre;

// Writes down what the store tells the game.
struct Shopper final : Object, IStoreListener {
    void OnInitialized(const std::vector<StoreProduct>& /*products*/) override {
        heard.emplace_back("started");
    }
    void OnInitializeFailed() override { heard.emplace_back("not started"); }
    void ProcessPurchase(const StoreTransaction& transaction) override {
        heard.push_back("paid " + transaction.product.definition.id);
        // Noted but not finished here: a test decides when to call FinishTransaction, and needs
        // the id for it.
        transactions.push_back(transaction.id);
    }
    void OnStorePurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) override {
        heard.push_back(fmt::format("failed {} {}", product.definition.id, static_cast<int>(reason)));
    }
    void OnDeferred(const StoreProduct& product) override {
        heard.push_back("deferred " + product.definition.id);
    }

    std::vector<std::string> heard;
    std::vector<std::string> transactions;
};

class PurchaseServiceTest : public test::PlatformTest {
protected:
    // Call it again after every relaunch, because the store belongs to the platform of one launch
    // and an earlier pointer is no longer valid.
    PurchaseService& Start() {
        PurchaseService& store = platform->Get<PurchaseService>();
        store.Initialize({{"coins", ProductType::Consumable, "Coins", 0.99f},
                          {"no_ads", ProductType::NonConsumable, "No ads", 3.99f}},
                         &shopper);
        RunSeconds(0.5);
        return store;
    }

    // The answer is never given inside the request.
    void Buy(PurchaseService& store, const char* id, PaymentAnswer answer) {
        const std::size_t heard = shopper.heard.size();
        store.SetAnswer(answer);
        // The id must be one of the two products that Start registers, since the result is
        // dereferenced unchecked.
        store.InitiatePurchase(*store.FindProduct(id));
        EXPECT_EQ(shopper.heard.size(), heard) << id;
        RunSeconds(0.5);
    }

    // Empties the words but not the transactions, whose indexes go on counting through the whole
    // test.
    std::vector<std::string> Heard() { return std::exchange(shopper.heard, {}); }

    // Belongs to the fixture, so it outlives the launches and gathers what several stores tell it.
    Shopper shopper;
};

TEST_F(PurchaseServiceTest, DeliversAPaymentAtEveryStartUntilItIsFinished) {
    PurchaseService* store = &Start();
    Heard();
    Buy(*store, "coins", PaymentAnswer::Pay);
    EXPECT_THAT(Heard(), ElementsAre("paid coins"));

    KillAndRelaunch();
    store = &Start();
    EXPECT_THAT(Heard(), ElementsAre("started", "paid coins"));
    // One purchase, delivered before the kill and again after it: both ids must be the same, or
    // the game could not tell a repeat from a new payment.
    ASSERT_EQ(shopper.transactions.size(), 2);
    EXPECT_EQ(shopper.transactions[0], shopper.transactions[1]);
    EXPECT_TRUE(store->IsUnfinished(shopper.transactions[0]));

    store->FinishTransaction(shopper.transactions[0]);
    Relaunch();
    Start();
    EXPECT_THAT(Heard(), ElementsAre("started"));
}

TEST_F(PurchaseServiceTest, AnswersEachOtherOutcomeWithoutAPayment) {
    PurchaseService* store = &Start();
    Heard();
    Buy(*store, "coins", PaymentAnswer::Cancel);
    Buy(*store, "coins", PaymentAnswer::Decline);
    Buy(*store, "coins", PaymentAnswer::Silence);
    Buy(*store, "coins", PaymentAnswer::Defer);
    // Four purchases but three reports, as Silence brings none. Cancel gives reason 4 and Decline
    // reason 5.
    EXPECT_THAT(Heard(), ElementsAre("failed coins 4", "failed coins 5", "deferred coins"));

    // Left to itself, the sandbox approves a deferred payment at the next start.
    Relaunch();
    store = &Start();
    EXPECT_THAT(Heard(), ElementsAre("started", "paid coins"));
    EXPECT_TRUE(store->Ledger().deferred.empty());
}

TEST_F(PurchaseServiceTest, SellsANonConsumableOnceAndRestoresIt) {
    PurchaseService* store = &Start();
    Heard();
    Buy(*store, "no_ads", PaymentAnswer::Pay);
    store->FinishTransaction(shopper.transactions.at(0));
    // Finishing the transaction does not end the ownership, so a second purchase fails with reason
    // 6 instead of being charged.
    Buy(*store, "no_ads", PaymentAnswer::Pay);
    EXPECT_THAT(Heard(), ElementsAre("paid no_ads", "failed no_ads 6"));

    const auto restore = [&] {
        store->RestoreTransactions(
            [this](bool isRestored) { shopper.heard.emplace_back(isRestored ? "yes" : "no"); });
        RunSeconds(0.5);
    };
    Relaunch();
    store = &Start();
    Heard();
    restore();
    EXPECT_THAT(Heard(), ElementsAre("paid no_ads", "yes"));
    // A restored purchase is already finished, so it will not be delivered again at the next
    // start.
    EXPECT_FALSE(store->IsUnfinished(shopper.transactions.back()));

    // Without a network the restore reports "no" and the purchase fails with reason 0, although
    // the sandbox was told to pay.
    platform->GetReachability().SetEnabled(false);
    restore();
    Buy(*store, "coins", PaymentAnswer::Pay);
    EXPECT_THAT(Heard(), ElementsAre("no", "failed coins 0"));
}

}  // namespace
}  // namespace qv
