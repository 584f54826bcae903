/*
 * Plays the coin effects in their three forms, as a stream, a burst and a single coin, and
 * compares the coins in the air with the moments their callbacks run. Only active coins count as
 * flying, because finished ones stay behind as inactive children to be used again.
 */
#include "game/effects/coins_fly_vfx.h"
#include "support/ui_test.h"

namespace qv::test {
namespace {

class CoinsFlyTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        StartUp();
        effect = &scene->Instantiate("Fly", game::BuildCoinsFlyVfx);
    }

    std::vector<Node*> Flying() const {
        std::vector<Node*> coins = effect->GetNode().Children();
        std::erase_if(coins, [](const Node* node) { return node->Name() != "Coin" || !node->IsActive(); });
        return coins;
    }

    Action Count() {
        return [this] { ++callbacks; };
    }

    game::CoinsFlyVfx* effect = nullptr;
    int callbacks = 0;
};

TEST_F(CoinsFlyTest, AStreamCallsBackInMidAirAndBowsTowardsTheMiddle) {
    for (const float x : {-300.0f, 300.0f}) {
        callbacks = 0;
        effect->Play({x, -500}, {x, 500}, Count());
        // A call that finds the effect busy runs its callback at once, while the first one's
        // follows in mid-air, with five coins still flying.
        effect->Play({}, {}, Count());
        EXPECT_EQ(callbacks, 1) << "the second finds it busy";
        RunSeconds(0.15);
        EXPECT_EQ(callbacks, 2);
        ASSERT_EQ(Flying().size(), 5u);
        // The path bends inwards by 7.5% of the safe area's width; taking the absolute value lets
        // both sides share the check.
        EXPECT_NEAR(std::abs(Flying()[0]->Position().x), 300 - 0.075 * GetStage().SafeArea().size.x, 5);
        RunSeconds(0.6);
        EXPECT_THAT(Flying(), testing::IsEmpty());
    }
}

TEST_F(CoinsFlyTest, ABurstCleansUpAndItsCoinsAreUsedAgain) {
    effect->PlayPopFromHeapAsync({}, {400, 800}, Count());
    RunSeconds(0.9);
    EXPECT_EQ(Flying().size(), 10u);
    RunSeconds(1.1);
    EXPECT_THAT(Flying(), testing::IsEmpty());
    EXPECT_FALSE(effect->vfxCanvasGroup->GetNode().IsActive());
    EXPECT_EQ(callbacks, 0);
    // The callback comes only after the coins are gone, between 2 and 2.15 s.
    RunSeconds(0.15);
    EXPECT_EQ(callbacks, 1);

    const int nodes = effect->GetNode().ChildCount();
    // The coin is a used one, so its size and alpha must be set afresh; an unchanged child count
    // shows that none was added.
    effect->SinglePlay({}, {400, 800}, 43, Count());
    const Node& coin = *Flying().at(0);
    EXPECT_EQ(coin.Size().x, 43);
    EXPECT_EQ(coin.Get<Image>()->Alpha(), 1);
    RunSeconds(0.55);
    EXPECT_EQ(coin.Size().x, 72);
    EXPECT_EQ(callbacks, 2);
    EXPECT_EQ(effect->GetNode().ChildCount(), nodes);
}

}  // namespace
}  // namespace qv::test
