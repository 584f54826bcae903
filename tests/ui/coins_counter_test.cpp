/*
 * Runs a live coins counter against the player's wallet and checks who owns it and what it
 * displays. Registered visitors merely count the calls they get. The tests change the wallet or
 * the counter, let time pass and compare the displayed text with the wallet.
 */
#include "ui/coins/coins_ui_component.h"
#include "ui/player_ui_test.h"

namespace qv::test {
namespace {

struct Visitor : Object, ICoinsUiVisitor {
    explicit Visitor(int sortingOrder) : order(sortingOrder) {}
    int SortingOrder() const override { return order; }
    void Configure() override { ++configured; }
    void OnCoinsUiUpdate() override { ++updated; }

    int order;
    int configured = 0;
    int updated = 0;
};

class CoinsCounterTest : public PlayerUiTest {
protected:
    void SetUp() override {
        PlayerUiTest::SetUp();
        StartScene();
        counter = &scene->Instantiate("Coins", [](Node& root) -> auto& { return BuildCoinsUi(root, {}); });
        RunFrames(2);
    }

    // stoi throws without a leading number and stops at the first non-digit, so the text has to be
    // a plain, ungrouped number.
    int Displayed() const { return std::stoi(counter->coinsTf->GetText()); }
    int Wallet() const { return player->PlayerData().coins; }

    CoinsUiComponent* counter = nullptr;
};

TEST_F(CoinsCounterTest, TheTopMostVisitorOwnsIt) {
    EXPECT_EQ(FindInMainScene<ICoinsUiComponent>(), counter);
    EXPECT_EQ(counter->LayerOrder(), 999);
    EXPECT_EQ(Displayed(), Wallet());
    EXPECT_FALSE(counter->IsShown());

    Visitor screen(200), equal(200);
    auto dialog = std::make_unique<Visitor>(202);
    // The highest order comes second, so registration order alone cannot decide who owns the
    // counter.
    for (Visitor* visitor : {&screen, dialog.get(), &equal}) counter->Register(visitor);
    RunFrames(3);
    EXPECT_TRUE(counter->IsCurrentMaster(dialog.get()));
    EXPECT_EQ(dialog->updated, 0);

    counter->Register(&screen);
    RunFrames(4);
    EXPECT_EQ(dialog->configured, 1);
    EXPECT_EQ(dialog->updated, 2);

    dialog.reset();  // without unregistering
    RunFrames();
    // The counter has to drop the destroyed master by itself. The other two tie at 200, and
    // screen, which registered first, wins.
    EXPECT_TRUE(counter->IsCurrentMaster(&screen));
    counter->Unregister(&screen);
    RunFrames();
    EXPECT_TRUE(counter->IsCurrentMaster(&equal));
}

TEST_F(CoinsCounterTest, OverlappingCountsEndOnTheWallet) {
    counter->Show();
    const int start = Wallet();
    for (const int amount : {100, 40}) {
        player->CollectCoins(amount, true);
        counter->ClaimCoins(amount, true);
        RunSeconds(0.2);
    }
    // The second claim came 0.2 seconds into the first, and the number is still short of the full
    // 140.
    EXPECT_GT(Displayed(), start);
    EXPECT_LT(Displayed(), Wallet());

    TakeSounds();
    player->TriggerDataChangedEvent();
    EXPECT_THAT(TakeSounds(), testing::IsEmpty()) << "the count is already on its way there";
    player->CollectCoins(7, true);
    counter->UpdateCoins({}, nullptr);
    RunSeconds(0.1);
    player->CollectCoins(5, false);
    RunSeconds(1.2);
    // 100 + 40 + 7 + 5 = 152: coins collected during a running count are neither lost nor added
    // twice.
    EXPECT_EQ(Displayed(), start + 152);

    counter->ClaimCoins(500, true);
    counter->SetCoins(3);
    RunSeconds(1.2);
    EXPECT_EQ(Displayed(), 3);
}

TEST_F(CoinsCounterTest, CountsDownSilently) {
    player->CollectCoins(500, false);
    counter->Show();
    TakeSounds();
    ASSERT_TRUE(player->TryBuy(HintType::RandomLetter));
    RunSeconds(0.6);
    EXPECT_EQ(Displayed(), Wallet());
    EXPECT_THAT(TakeSounds(), testing::IsEmpty());
}

TEST_F(CoinsCounterTest, KeepsAnOwnersNumberAndClick) {
    int clicks = 0;
    // Updating on enable goes off before Show, so that showing the counter leaves the owner's 12
    // in place.
    counter->SetUpdateOnEnable(false).SetCoins(12).Show();
    counter->SetClick([&clicks] { ++clicks; });
    RunSeconds(0.3);
    EXPECT_EQ(Displayed(), 12);
    Click(counter->marketBtn->GetNode());
    EXPECT_EQ(clicks, 1);
}

TEST_F(CoinsCounterTest, ShowDuringTheSlideOutBringsItBack) {
    counter->ShowImmediately();
    counter->Hide();
    RunSeconds(0.1);
    // The slide-out is still running here, and its end must not hide the panel that Show has
    // brought back.
    counter->Show();
    RunSeconds(0.5);
    EXPECT_TRUE(counter->IsShown());
    EXPECT_EQ(counter->panelTr->LocalPosition(), Vec2{});

    counter->Hide();
    RunSeconds(0.3);
    EXPECT_FALSE(counter->IsShown());
}

}  // namespace
}  // namespace qv::test
