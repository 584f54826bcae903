/*
 * Builds the widgets that show score, progress, gifts, greetings and combos, each alone in the
 * scene at its own size, and checks their texts and animations over time. Routines are started
 * through a handle, so a test can look at a widget halfway and then make sure that the routine
 * ended. Several tests show the same widget more than once, because state left over from an
 * earlier showing is what they are after.
 */
#include <set>

#include "core/view/text_field_behaviour.h"
#include "engine/canvas/canvas_group.h"
#include "engine/effects/particle_system.h"
#include "game/happiness/combo_view_component.h"
#include "game/widgets/gift_box_component.h"
#include "game/widgets/greeting_component.h"
#include "game/widgets/progress_component.h"
#include "game/widgets/reward_component.h"
#include "game/widgets/score_component.h"
#include "support/platform_test.h"
#include "ui/widgets/progress_bar.h"

namespace qv::game {
namespace {

class RewardWidgetsTest : public test::PlatformTest {
protected:
    template <class T>
    T& Make(T& (*build)(Node&), Vec2 size) {
        // The node gets its size before the widget is built inside it, so the builder can lay out
        // its children against the final area.
        return SceneRoot().Instantiate(
            "Widget", [&](Node& node) -> T& { return build(node.Place(anchor::kCenter, {}, size)); });
    }
    RoutineHandle Start(Routine routine) { return StartRoutineOn(*this, std::move(routine)); }

    static RewardComponent& Badge(const BaseBehaviour& widget, std::string_view name) {
        return *widget.GetNode().Find(name)->Get<RewardComponent>();
    }
};

TEST_F(RewardWidgetsTest, TheScoreCountsUpToTheExactTotal) {
    ScoreComponent& score = Make(BuildScore, kScoreSize);
    // At this size a float holds only multiples of 8, so counting in floats would end on 100000152
    // instead of 100000155.
    score.Show(100'000'120);
    RunSeconds(0.3);
    EXPECT_EQ(score.scoreTf->GetText(), "100000120");

    const RoutineHandle counting = Start(score.WaitHappiness({100'000'120, 35}));
    RunSeconds(0.25);
    EXPECT_GT(std::stoi(score.scoreTf->GetText()), 100'000'120);
    EXPECT_LT(std::stoi(score.scoreTf->GetText()), 100'000'155);
    RunSeconds(0.3);
    EXPECT_FALSE(counting.IsRunning());
    EXPECT_EQ(score.scoreTf->GetText(), "100000155");
}

TEST_F(RewardWidgetsTest, HoweverOftenItIsShownTheHeartHasOnePulseThatEndsWithIt) {
    ScoreComponent& score = Make(BuildScore, kScoreSize);
    const auto pulsesWithin = [&](int frames) {
        bool hasMoved = false;
        for (const Vec2 start = score.heartTr->Scale(); frames > 0; --frames) {
            RunFrames();
            hasMoved |= score.heartTr->Scale() != start;
        }
        return hasMoved;
    };
    score.Show(1);
    score.Show(2);
    RunSeconds(1);
    score.Show(3);
    // A pulse left over from the first two calls would be a second ahead and fall into these quiet
    // frames. The one that belongs to the last call comes in the 90 after them.
    EXPECT_FALSE(pulsesWithin(120));
    EXPECT_TRUE(pulsesWithin(90));
    score.SetEnabled(false);
    EXPECT_FALSE(pulsesWithin(300));
}

TEST_F(RewardWidgetsTest, TheBarNamesTheNewCountAtOnceAndFillsOverASecond) {
    ProgressComponent& bar = Make(BuildProgress, kProgressSize);
    // Progress beyond the maximum is capped at a full bar, and a maximum of 0 also counts as full
    // instead of dividing by zero.
    for (const auto& [current, max, fill] : {std::tuple{12, 10, 1.0f}, {0, 0, 1.0f}, {3, 10, 0.3f}}) {
        bar.Show(current, max);
        EXPECT_FLOAT_EQ(bar.progressImg->FillAmount(), fill);
    }
    const RoutineHandle step = Start(bar.WaitProgress(3, 4, 10));
    EXPECT_EQ(bar.progressTf->GetText(), "4/10");
    RunSeconds(0.9);
    EXPECT_TRUE(step.IsRunning());
    RunSeconds(0.2);
    EXPECT_FALSE(step.IsRunning());
    EXPECT_FLOAT_EQ(bar.progressImg->FillAmount(), 0.4f);
}

TEST_F(RewardWidgetsTest, TheChapterGiftOpensOnItsRewardAndIsBackInPlaceNextTime) {
    ProgressComponent& bar = Make(BuildProgress, kProgressSize);
    auto& gift = *bar.GetNode().GetInChildren<GiftBoxComponent>();
    RewardComponent& coins = Badge(bar, "Coins");
    bar.Show(9, 10);
    RunSeconds(0.3);
    // Taken once the bar has settled, as the opening carries the gift off to the pivot and fades
    // it out.
    const Vec2 home = gift.View().Position();

    Start(bar.WaitShowChapterReward({RewardType::Coins, 50}));
    RunSeconds(1.8);
    EXPECT_TRUE(gift.starsVfx->IsPlaying());
    EXPECT_FALSE(coins.View().IsActive());
    RunSeconds(0.8);
    EXPECT_EQ(gift.View().Position(), bar.pivotTr->Position());
    EXPECT_EQ(gift.canvasGroup->Alpha(), 0);
    EXPECT_EQ(coins.amountTf->GetText(), "+50");
    bar.IncreaseReward(50);
    bar.IncreaseReward(50);
    // The result is +100 and not +150: the increase is counted from the reward of 50, so repeating
    // the call with the same amount changes nothing.
    EXPECT_EQ(coins.amountTf->GetText(), "+100");

    bar.HideImmediately();
    // The bar and the gift are the same objects as before, so showing them again must undo the
    // move, the fade and the badge.
    bar.Show(0, 10);
    RunSeconds(0.3);
    EXPECT_EQ(gift.View().Position(), home);
    EXPECT_EQ(gift.canvasGroup->Alpha(), 1);
    EXPECT_EQ(bar.canvasGroup->Alpha(), 1);
    EXPECT_FALSE(coins.View().IsActive());
}

TEST_F(RewardWidgetsTest, AGiftKeepsItsLookAndOpensEvenOnARewardThatHasNoBadge) {
    GiftBoxComponent& gift = Make(BuildGiftBox, {160, 160});
    gift.SetId(2);
    gift.HideImmediately();
    gift.ShowImmediately();
    // The look chosen by id has to survive hiding and showing, with the boxes of other ids
    // switched off.
    for (const IBoxComponent* box : gift.boxComponents) EXPECT_EQ(box->IsObjectActive(), box->Id() == 2);

    bool isOpen = false;
    // No badge exists for this type. The gift still has to report that it opened, or a caller
    // waiting for it would hang; it just plays no stars, and claiming ends at once.
    gift.Open({static_cast<RewardType>(99), 1}, [&] { isOpen = true; });
    RunSeconds(0.6);
    EXPECT_TRUE(isOpen);
    EXPECT_FALSE(gift.starsVfx->IsPlaying());
    gift.IncreaseReward(1);
    EXPECT_FALSE(Start(gift.WaitClaimReward(nullptr)).IsRunning());
}

TEST_F(RewardWidgetsTest, TheGreetingStaysASecondWithAnyOfItsTexts) {
    GreetingComponent& greeting = Make(BuildGreeting, kGreetingSize);
    std::set<std::string> texts;
    for (int i = 0; i < 100; ++i) {
        const RoutineHandle showing = Start(greeting.WaitShow());
        texts.insert(greeting.messageTf->GetText());
        RunSeconds(0.9);
        ASSERT_TRUE(showing.IsRunning() && greeting.View().IsActive());
        RunSeconds(0.2);
        ASSERT_FALSE(showing.IsRunning() || greeting.View().IsActive());
    }
    // The set drops repeats, so the sizes agree only if each greeting came up at least once in the
    // 100 rounds.
    EXPECT_EQ(texts.size(), greeting.greetings.size());
}

TEST_F(RewardWidgetsTest, TheComboRibbonCountsFromTwoWithoutRestarting) {
    ComboViewComponent& combo = Make(BuildComboView, kComboViewSize);
    combo.Show(5);
    EXPECT_EQ(combo.comboTf->GetText(), "Combo ×2");
    RunSeconds(0.7);
    combo.Show(5);
    EXPECT_EQ(combo.comboTf->GetText(), "Combo ×3");
    // This is 1.1 s after the first call but only 0.4 s after the second, so the second changed
    // the number without extending the ribbon's time.
    RunSeconds(0.4);
    EXPECT_FALSE(combo.View().IsActive());

    // The streak outlives its ribbon and goes on to 4; only DropStreak sends it back to 2.
    combo.Show(15);
    EXPECT_EQ(combo.comboTf->GetText(), "Combo ×4");
    combo.DropStreak().Hide();
    RunSeconds(0.6);
    EXPECT_FALSE(combo.View().IsActive());
    combo.Show(5);
    EXPECT_EQ(combo.comboTf->GetText(), "Combo ×2");
    // The ribbon was hidden just before, and a fade-out still at work would pull its alpha below 1
    // here.
    RunSeconds(0.5);
    EXPECT_NEAR(combo.ribbonCanvasGroup->Alpha(), 1, 0.01);
}

// The glow stays lit between the ribbons of a streak; the next ribbon must still come in from clear.
TEST_F(RewardWidgetsTest, UnderAGlowLeftLitTheNextRibbonStillFadesInAndOut) {
    ComboViewComponent& combo = Make(BuildComboView, kComboViewSize);
    combo.Show(5);
    RunSeconds(1.1);
    ASSERT_FALSE(combo.View().IsActive());
    ASSERT_GT(combo.glowCanvasGroup->Alpha(), 0.9);

    combo.Show(5);
    RunSeconds(0.1);
    // A ribbon that had kept its alpha from last time, or taken over that of the glow, would
    // already be near 1 after 0.1 s.
    EXPECT_LT(combo.ribbonCanvasGroup->Alpha(), 0.9);
    RunSeconds(0.4);
    EXPECT_NEAR(combo.ribbonCanvasGroup->Alpha(), 1, 0.01);
    RunSeconds(0.6);
    EXPECT_FALSE(combo.View().IsActive());
    EXPECT_NEAR(combo.ribbonCanvasGroup->Alpha(), 0, 0.01);
    EXPECT_GT(combo.glowCanvasGroup->Alpha(), 0.9);
}

}  // namespace
}  // namespace qv::game
