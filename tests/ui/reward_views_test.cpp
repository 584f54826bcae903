/*
 * Times the reveal of claimed rewards and follows the gift bubble from showing to vanishing. The
 * panel is set up through chained setters and reports its stages through callbacks, which the
 * tests use to record times or to start the next reveal. The bubble is checked by its position, by
 * which of its two states is active and by its texts.
 */
#include "support/ui_test.h"
#include "ui/rewards/claim_rewards_component.h"
#include "ui/rewards/gift_info_component.h"

namespace qv::test {
namespace {

using RewardViewsTest = UiTest;

const std::vector<Reward> kFullGift = {{RewardType::Coins, 100},
                                       {RewardType::FlowerHint, 2},
                                       {RewardType::RandomLetterHint, 3},
                                       {RewardType::MagnifierHint, 4}};

// Skips items whose container is hidden, directly or through a parent, and keeps the panel's own
// order.
std::vector<std::string> ShownAmounts(const ClaimRewardsComponent& panel) {
    std::vector<std::string> amounts;
    for (const RewardComponentUI* item : panel.rewardComponents) {
        if (item->container->IsActiveInHierarchy()) amounts.push_back(item->amountTf->GetText());
    }
    return amounts;
}

TEST_F(RewardViewsTest, ARevealKeepsItsTimes) {
    struct Case {
        const char* name;
        bool hasBox;
        int packId;
        double rewardsAt;
        double completeAt;
    };
    StartUp();
    auto& panel = scene->Instantiate("Panel", BuildClaimRewards);
    // One panel serves all three cases, so nothing may carry over from one to the next. Pack 99
    // has no box and must keep the plain times although a box is asked for.
    for (const Case& c : {Case{"plain", false, 1, 0.25, 1.75}, Case{"boxed", true, 1, 1.75, 3.45},
                          Case{"no box for the id", true, 99, 0.25, 1.75}}) {
        SCOPED_TRACE(c.name);
        double now = 0, rewardsAt = 0, completeAt = 0, hiddenAt = 0;
        panel
            .SetRewards(
                {c.packId, {{RewardType::FlowerHint, 2}, {RewardType::Coins, 100}, {RewardType::Coins, 5}}})
            .SetGiftboxEnable(c.hasBox)
            .SetHideOnShowComplete(true)
            .DoOnShowRewards([&] { rewardsAt = now; })
            .DoOnShowComplete([&] {
                completeAt = now;
                // Coins come first although they were given second, the further 5 coins are not
                // shown, and only hints carry an "x".
                EXPECT_THAT(ShownAmounts(panel), testing::ElementsAre("100", "x2"));
            })
            .DoOnHideComplete([&] { hiddenAt = now; })
            .Show();
        // Four seconds outlast the slowest case, which is hidden at about 3.45 + 0.25 = 3.7.
        for (; now < 4; now += 1.0 / 60) RunFrames();
        EXPECT_NEAR(rewardsAt, c.rewardsAt, 0.06);
        EXPECT_NEAR(completeAt, c.completeAt, 0.1);
        EXPECT_NEAR(hiddenAt - completeAt, 0.25, 0.04);
    }
}

TEST_F(RewardViewsTest, ARevealCanBeStartedFromTheEndOfTheLast) {
    StartUp();
    auto& panel = scene->Instantiate("Panel", BuildClaimRewards);
    bool isSecondOver = false;
    panel.SetRewards({0, kFullGift}).SetHideOnShowComplete(true).DoOnHideComplete([&] {
        // Runs inside the hide handler it replaces. The new handler has to survive the end of the
        // first reveal, and an empty reward list has to finish as well.
        panel.SetRewards({}).DoOnHideComplete([&] { isSecondOver = true; }).Show();
    });
    panel.Show();
    RunSeconds(4.5);
    EXPECT_TRUE(isSecondOver);
}

TEST_F(RewardViewsTest, TheGiftBubbleStaysOnScreenRestartsAndGoes) {
    StartUp();
    auto& info = scene->Instantiate("Info", BuildGiftInfo);
    info.SetRewards(kFullGift).SetPosition({480, 0}).Show();
    RunSeconds(1);
    EXPECT_TRUE(info.state01Obj->IsActiveInHierarchy());
    EXPECT_EQ(info.magnifierTf->GetText(), "x4");
    EXPECT_LT(info.state01Obj->CanvasRect().Max().x, GetStage().SafeArea().Max().x);

    info.SetRewards({{RewardType::Coins, 30}, {RewardType::FlowerHint, 1}}).Show();
    // Checked before any frame runs: Show on a visible bubble starts again from scale zero at
    // once.
    EXPECT_EQ(info.GetNode().Scale(), Vec2{});
    RunSeconds(1);
    EXPECT_TRUE(info.state02Obj->IsActiveInHierarchy());
    EXPECT_FALSE(info.state01Obj->IsActive());
    EXPECT_EQ(info.coins02Tf->GetText(), "30");
    RunSeconds(0.6);
    EXPECT_FALSE(info.IsObjectActive());
}

}  // namespace
}  // namespace qv::test
