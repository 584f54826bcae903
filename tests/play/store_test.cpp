/*
 * Buys from the store under good and bad conditions, and checks that each payment is granted
 * exactly once and that the store stays usable. A purchase passes from the market to the simulated
 * store; the game grants and saves it, and after that it is finished in the store's ledger. One
 * that is still unfinished is delivered again at the next launch, so many tests kill the game and
 * compare coins, purchase count and ledger. Conditions such as "set store ok" are set by command
 * and decide how the simulated store answers.
 */
#include "core/ads/i_ads_manager.h"
#include "core/dialogs/i_dialog_factory.h"
#include "core/features/notices/notice_dialogs.h"
#include "core/market/store_dialogs.h"
#include "market_test.h"
#include "platform/key_value_store.h"
#include "platform/native_alert.h"
#include "platform/platform.h"
#include "platform/purchases/purchase_service.h"

namespace qv::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

struct Season final : Object, IGoldenPassReceiver {
    // The count rises only while the season is running, since the second operand is skipped
    // otherwise. It is at least 1 after the increment, so the result is then true.
    bool TryTakeGoldenPass() override { return isRunning && ++passes; }
    bool isRunning = true;
    int passes = 0;
};

class StoreTest : public MarketTest {
protected:
    PurchaseService& Sandbox() { return GetDriver().GetPlatform().Get<PurchaseService>(); }
    int Purchases() { return market->MarketStatistic().TotalPurchases(); }

    // Kills the game, and launches it only until the store has delivered what it kept.
    int CoinsAfterKill() {
        Do("kill");
        // The market may not exist yet early in the launch, so it is tested before it is asked.
        RunUntil([this] { return market && market->IsStoreInitialized(); });
        Do("wait 0.3");
        return Coins();
    }

    Service<IDialogFactory> dialogs;
};

TEST_F(StoreTest, SellsCoinsThroughTheSheetOnceAndReportsIt) {
    GoHome();
    const int before = Coins();
    OpenStore();
    Buy("coins_240");
    EXPECT_EQ(TextOf("Sheet/Product/Price"), "$0.99");
    // Opening the payment sheet alone must not grant anything.
    EXPECT_EQ(Coins(), before);

    DoAll({"tap Sheet/Pay", "wait 3"});
    EXPECT_EQ(Coins(), before + 240);
    EXPECT_EQ(TextOf("Store/Amount"), std::to_string(before + 240));
    EXPECT_EQ(Purchases(), 1);
    EXPECT_FLOAT_EQ(market->MarketStatistic().grossRevenue, 0.99f);
    EXPECT_THAT(Dialogs(), ElementsAre("IMagicStoreDialog"));
    EXPECT_THAT(LogNames("sounds"), Contains("purchase").Times(1));
    EXPECT_THAT(LogNames("events"), Contains("SERVICES_MARKET_PURCHASE_RESULT").Times(1));
    EXPECT_THAT(LogNames("http"), Contains("purchase").Times(1));
    std::map<std::string, Json> reported;
    // Entries with the same name overwrite each other, so the map holds the last parameters
    // reported under each name.
    for (const Json& entry : Log("analytics")) reported[entry["name"]] = entry["params"];
    EXPECT_TRUE(reported.contains("store_view"));
    for (const char* name : {"purchase_tap", "purchase_success"}) {
        EXPECT_EQ(reported[name]["item"], "coins_240_0.99") << name;
        EXPECT_EQ(reported[name]["purchase_place"], "store") << name;
    }
    EXPECT_TRUE(Sandbox().Ledger().unfinished.empty());
    // The second launch shows that the coins were saved and that the finished purchase is not
    // granted again.
    EXPECT_EQ(CoinsAfterKill(), before + 240);
}

class StoreTroubleTest : public StoreTest, public testing::WithParamInterface<std::string> {};

TEST_P(StoreTroubleTest, TheStoreClosesAndSellsAgain) {
    const std::string& trouble = GetParam();
    GoHome();
    const int before = Coins();
    // Being offline is a condition of the network, while the other troubles are modes of the
    // store.
    Do(trouble == "offline" ? "set network off" : "set store " + trouble);
    OpenStore();
    Buy("coins_760");
    // A stalled store gives no answer, so this waits long enough for the purchase to be given up.
    if (trouble == "stall") Do("wait 30");
    if (trouble == "defer") EXPECT_THAT(Dialogs(), Contains("IPurchaseDeferredDialog"));
    if (trouble == "offline") EXPECT_THAT(Dialogs(), Contains("INoInternetDialog"));
    // Whatever dialog the trouble raised, the player must get back to the store, and closing it
    // must work.
    DoAll({"reach IMagicStoreDialog", "tap Panel/Store", "wait 1"});
    EXPECT_THAT(Dialogs(), ElementsAre("IRewardedVideoDialog"));
    EXPECT_EQ(Coins(), before);

    DoAll({"reach home", "set network on", "set store ok"});
    OpenStore();
    Buy("coins_240");
    // A deferred purchase is paid once the store answers normally, so 760 coins arrive besides the
    // 240. The other troubles leave nothing behind.
    EXPECT_EQ(Coins(), before + 240 + (trouble == "defer" ? 760 : 0));
}

// The parameter becomes the end of the test's name, so it may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(After, StoreTroubleTest,
                         testing::Values("cancel", "fail", "stall", "defer", "offline"),
                         [](const auto& info) { return info.param; });

// No view opens the store over the notice today, but the store waits on the purchase for its input.
TEST_F(StoreTest, BuyingOfflineOverANoticeThatIsUpAlreadyGivesTheStoreItsInputBack) {
    GoHome();
    const int before = Coins();
    Do("set network off");
    // The notice is up before the store, so the refused purchase finds it already showing beneath.
    dialogs->GetDialog<INoInternetDialog>()->Show();
    Do("settle");
    dialogs->GetDialog<IMagicStoreDialog>()->Show();
    Do("settle");
    Buy("coins_240");
    EXPECT_THAT(Dialogs(), ElementsAre("INoInternetDialog", "IMagicStoreDialog"));
    EXPECT_TRUE(IsTappable("coins_240/Buy"));
    // The way home has to work through both dialogs.
    DoAll({"reach home", "check"});
    EXPECT_EQ(Coins(), before);
    EXPECT_EQ(Purchases(), 0);
}

TEST_F(StoreTest, GrantsAPaidPurchaseExactlyOnceWhereverTheGameIsKilled) {
    Do("set store ok");
    GoHome();
    const int before = Coins();
    int killsBeforeGrant = 0;
    int killsBeforeFinish = 0;
    // Each round runs the purchase one frame longer before the kill, and the loop ends after three
    // rounds in which it was both granted and finished. The limit of 60 stops a purchase that does
    // not get that far.
    for (int frames = 0, framesSinceFinish = 0; framesSinceFinish < 3; ++frames) {
        ASSERT_LT(frames, 60);
        const int coins = Coins();
        market->Buy("coins_240", PurchasePlacement::Store);
        GetDriver().RunFrames(frames);
        const bool isGranted = Coins() != coins;
        const bool isUnfinished = !Sandbox().Ledger().unfinished.empty();
        // The conditions add 0 or 1. Here the payment is made but the coins are not there yet; on
        // the next line the coins are there but the store still holds the purchase as unfinished.
        killsBeforeGrant += isUnfinished && !isGranted;
        killsBeforeFinish += isUnfinished && isGranted;
        framesSinceFinish += !isUnfinished && isGranted;

        const int paid = static_cast<int>(Sandbox().Ledger().paymentCount);
        // The total is counted from the payments in the ledger, so a lost grant and a double one
        // both fail, in whichever round they happen.
        ASSERT_EQ(CoinsAfterKill(), before + 240 * paid) << "killed after " << frames << " frames";
        ASSERT_EQ(Purchases(), paid);
        ASSERT_TRUE(Sandbox().Ledger().unfinished.empty());
    }
    // Without kills in both windows, the loop would have passed without testing the risky moments.
    EXPECT_GT(killsBeforeGrant, 0);
    EXPECT_GT(killsBeforeFinish, 0);
}

TEST_F(StoreTest, LeavesAPurchaseUnfinishedWhileItsGrantCannotBeSaved) {
    Do("set store ok");
    GoHome();
    const int before = Coins();
    OpenStore();
    // Saving is made to fail only after the store is open, so that the failure meets the grant of
    // this purchase.
    GetDriver().GetPlatform().GetKeyValueStore().SetFailing(true);
    Buy("coins_240");
    EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("commit failed")));
    // The purchase must stay unfinished, because the store's second delivery after the kill is
    // what brings the coins.
    EXPECT_EQ(CoinsAfterKill(), before + 240);
}

TEST_F(StoreTest, ALateAnswerIsGrantedButEndsOnlyItsOwnPurchase) {
    Do("set store defer");
    GoHome();
    const int before = Coins();
    OpenStore();
    Buy("coins_760");
    // The first purchase is left deferred, and the second gets no answer at all. The later switch
    // to ok settles the first, while the second must go on waiting.
    DoAll({"reach IMagicStoreDialog", "set store stall"});
    Buy("coins_240");
    DoAll({"set store ok", "wait 2"});
    EXPECT_EQ(Coins(), before + 760);
    EXPECT_TRUE(market->IsPurchaseProcessing());
    EXPECT_THAT(Dialogs(), Contains("IPurchasingDialog"));

    // An error inside the service ends the wait; a warning does not.
    log::Warning("{} slow", PurchaseService::kLogPrefix);
    Do("wait 1");
    EXPECT_TRUE(market->IsPurchaseProcessing());
    // The test writes the error itself, with the service's prefix, instead of making the service
    // fail.
    log::Error("{} broken", PurchaseService::kLogPrefix);
    errors.Take();
    Do("wait 1");
    EXPECT_FALSE(market->IsPurchaseProcessing());
    EXPECT_TRUE(IsTappable("coins_240/Buy"));
}

TEST_F(StoreTest, ARefusedPurchaseReleasesItsCallerAndLeavesARunningOneAlone) {
    Do("set store ok");
    GoHome();
    IPurchasingDialog& dialog = *dialogs->GetDialog<IPurchasingDialog>();
    std::vector<std::string> calls;
    const auto show = [&](const char* id) {
        dialog.OnError.Add([&] { calls.emplace_back("error"); });
        dialog.OnHideComplete.Add([&] { calls.emplace_back("hidden"); });
        dialog.OnPurchaseSuccess.Add([&](const MarketItem& item) { calls.push_back(item.Id()); });
        dialog.Set(id, PurchasePlacement::Store)->Show();
    };
    show("");
    // An empty id is refused at once: the error comes first, then the hiding. The exchange also
    // empties the list for the next part.
    EXPECT_THAT(std::exchange(calls, {}), ElementsAre("error", "hidden"));

    show("coins_240");
    // The same dialog is asked for another item during a running purchase. The refusal reports an
    // error and a hiding, and the first item still succeeds afterwards. Each event appears once
    // although show has added its listeners twice, so those of the first call are gone by now.
    dialog.Set("coins_760", PurchasePlacement::Store)->Show();
    Do("wait 2");
    EXPECT_THAT(calls, ElementsAre("error", "hidden", "coins_240"));
}

TEST_F(StoreTest, NoAdsLeavesTheListAndComesBackWithARestore) {
    Do("set store ok");
    GoHome();
    OpenStore();
    Buy("no_ads");
    EXPECT_FALSE(Service<IAdsManager>()->IsAdsEnable());
    EXPECT_FALSE(IsShown("no_ads/Buy"));
    DoAll({"restart", "reach home"});
    OpenStore();
    EXPECT_FALSE(IsShown("no_ads/Buy"));

    std::vector<std::string> calls;
    market->OnPurchaseSuccess.Add(this, [&](const MarketItem& item) { calls.push_back(item.Id()); });
    market->OnRestoreResult.Add(this,
                                [&](bool isRestored) { calls.emplace_back(isRestored ? "yes" : "no"); });
    market->RestorePurchases();
    Do("wait 1");
    // A restore reports each item like a purchase before it gives the overall result.
    EXPECT_THAT(calls, ElementsAre("no_ads", "yes"));
    // The restored item is counted as well, so one sale and one restore make 2.
    EXPECT_EQ(Purchases(), 2);
}

TEST_F(StoreTest, AGoldenPassWaitsUnfinishedUntilASeasonTakesIt) {
    Do("set store ok");
    GoHome();
    // No season has been registered to take the pass, so the payment is kept and the player is
    // told that it is deferred.
    dialogs->GetDialog<IPurchasingDialog>()->Set("golden_pass", PurchasePlacement::Seasons)->Show();
    Do("wait 3");
    EXPECT_THAT(Dialogs(), ElementsAre("IPurchaseDeferredDialog"));
    EXPECT_FALSE(market->IsPurchaseProcessing());

    CoinsAfterKill();
    Season season;
    season.isRunning = false;
    // Registering a receiver offers it the waiting pass. This one refuses, so the purchase is not
    // counted.
    market->SetGoldenPassReceiver(&season);
    EXPECT_EQ(Purchases(), 0);

    season.isRunning = true;
    market->SetGoldenPassReceiver(&season);
    Do("wait 0.1");
    CoinsAfterKill();
    // Offering again after another launch shows that the purchase was finished; otherwise the
    // count of passes would rise to 2.
    market->SetGoldenPassReceiver(&season);
    EXPECT_EQ(season.passes, 1);
    EXPECT_EQ(Purchases(), 1);
}

TEST_F(StoreTest, CountsTheShortfallDownAndThenDropsTheMessage) {
    Do("set store ok");
    GoHome();
    dialogs->GetDialog<IMagicStoreDialog>()->ShowOnNotEnoughMoney(241);
    Do("wait 1");
    // The first purchase leaves 241 - 240 = 1, which also checks the singular, and the second
    // covers the rest.
    EXPECT_EQ(TextOf("Message/Text"), "You need 241 more coins");
    Buy("coins_240");
    EXPECT_EQ(TextOf("Message/Text"), "You need 1 more coin");
    Buy("coins_240");
    EXPECT_FALSE(IsShown("Message/Text"));
}

TEST_F(StoreTest, SaysSoOnAnIphoneWhenTheStoreHasNotStarted) {
    options.platform = PlatformKind::Ios;
    // The platform and the failing store are both set up before the first launch, so the store
    // cannot start normally.
    GetDriver().SetCondition("store",
                             [](App& app) { app.GetPlatform().Get<PurchaseService>().SetFailing(true); });
    GoHome();
    OpenStore();
    Buy("coins_240");
    Do("wait 1");
    const Alert* alert = GetDriver().GetPlatform().GetNativeAlert().OpenAlert();
    // The message comes as an alert of the system, not as a dialog of the game, and the pointer is
    // null when none is open.
    ASSERT_TRUE(alert);
    EXPECT_THAT(alert->message, HasSubstr("Purchases can't be made"));
    EXPECT_TRUE(IsTappable("coins_240/Buy"));
}

// Without a store to price them, the rows fall back on the catalogue's prices, written as the language writes
// them.
TEST_F(StoreTest, WritesItsOwnPricesInThePlayersLanguageWithoutAStore) {
    options.platform = PlatformKind::Desktop;
    options.language = "ru";
    GoHome();
    OpenStore();
    EXPECT_FALSE(market->IsStoreInitialized());
    // Russian writes a comma before the decimals, and the catalogue's price carries no currency
    // sign.
    EXPECT_EQ(TextOf("coins_240/Buy/Face/Label"), "0,99");
    EXPECT_EQ(TextOf("no_ads/Buy/Face/Label"), "3,99");
}

}  // namespace
}  // namespace qv::test
