#include <fmt/format.h>

#include "core/features/feature_provider.h"
#include "core/features/quests/i_quests_controller.h"
#include "core/features/wonder_wheel/i_wonder_wheel_controller.h"
#include "drive/game_view.h"
#include "features/prompts/rate_us_component.h"
#include "features/welcome_gift/welcome_gift_component.h"
#include "support/game_test.h"
#include "support/replaced_service.h"

namespace qv::test {
namespace {

// The prize wheel and the quests as a screen sees them when it offers them by itself: each writes down
// that it was asked and keeps the two ways on, for the test to take one of them.
struct Offer {
    void Ask(std::vector<std::string>& asked, std::string name, Action fail, Action done) {
        asked.push_back(std::move(name));
        onFail = std::move(fail);
        onDone = std::move(done);
    }
    void Answer(bool shown) {
        Action fail = std::exchange(onFail, nullptr);
        Action done = std::exchange(onDone, nullptr);
        Call(shown ? done : fail);
    }
    Action onFail, onDone;
};

struct StubWheel final : IWonderWheelController {
    const WonderWheelSettings& Settings() const override { return settings; }
    bool IsEnable() const override { return false; }
    bool IsWinCondition() const override { return false; }
    int WinCountCondition() const override { return 0; }
    int TodayWinCount() const override { return 0; }
    int DailySpinsCount() const override { return 0; }
    int SpinsLeft() const override { return 0; }
    int CurrentSpinCount() const override { return 0; }
    TimeSpan TimeLeft() const override { return {}; }
    const std::vector<WonderWheelReward>& Rewards() const override { return rewards; }
    const std::vector<KeyValueCounter>& RewardMultipliers() const override { return multipliers; }
    bool IsCurrentSpinFree() override { return false; }
    int GetSpinResultId() override { return 0; }
    void OnSpin(int) override {}
    void ShowWonderWheelDialog(Action onComplete) override { Call(onComplete); }
    void TryAutoShowWonderWheelDialog(Action onFail, Action onComplete) override {
        offer.Ask(*asked, "wheel", std::move(onFail), std::move(onComplete));
    }

    WonderWheelSettings settings;
    std::vector<WonderWheelReward> rewards;
    std::vector<KeyValueCounter> multipliers;
    std::vector<std::string>* asked = nullptr;
    Offer offer;
};

struct StubQuests final : IQuestsController {
    const QuestsSettings& Settings() const override { return settings; }
    std::shared_ptr<const ConcreteMonthlyQuest> ActiveProgress() const override { return nullptr; }
    void ShowQuestsDialog(Action onHideComplete) override { Call(onHideComplete); }
    void TryAutoShowQuestsDialog(Action onFail, Action onHideComplete) override {
        offer.Ask(*asked, "quests", std::move(onFail), std::move(onHideComplete));
    }
    void SetMonthlyBadgeShown() override {}

    QuestsSettings settings;
    std::vector<std::string>* asked = nullptr;
    Offer offer;
};

// Whether each offer opened its dialog (and later closed it) or declined.
struct Outcome {
    bool wheelShown;
    bool questsShown;
};

class PopUpChainTest : public GameTest {
protected:
    // Starts again at the home screen on level 3, with the wheel and the quests put in place of the real
    // ones before the screen offers them, and nothing else that could open by itself.
    void LaunchAtHome() {
        DoAll({"set network off", "settle", "goto 1 3", "restart"});
        RunUntil([] { return drive::CurrentScreen() == "home"; });
        FeatureProvider& features = *FeatureProvider::Instance();
        features.dailyGiftComponent = nullptr;
        features.tooltipComponent = nullptr;
        wheel.asked = quests.asked = &asked;
        features.wonderWheelComponent.controller = &wheel;
        features.questsComponent.controller = &quests;
    }

    // Answers the wheel, then the quests, checking at each step that the other is not asked before its
    // turn, and that `button` takes no tap until the last answer.
    void AnswerInTurn(Outcome outcome, std::string_view button) {
        RunUntil([this] { return !asked.empty(); });
        Do("wait 1");
        EXPECT_EQ(asked, std::vector<std::string>{"wheel"});
        EXPECT_FALSE(IsTappable(button));

        wheel.offer.Answer(outcome.wheelShown);
        Do("wait 1");
        EXPECT_EQ(asked, (std::vector<std::string>{"wheel", "quests"}));
        EXPECT_FALSE(IsTappable(button));

        quests.offer.Answer(outcome.questsShown);
        Do("wait 0.5");
        EXPECT_TRUE(IsTappable(button));
        EXPECT_EQ(asked.size(), 2) << "each is offered once a showing";
    }

    StubWheel wheel;
    StubQuests quests;
    std::vector<std::string> asked;
};

const Outcome kOutcomes[] = {{false, false}, {true, false}, {false, true}, {true, true}};

TEST_F(PopUpChainTest, TheHomeScreenOffersTheWheelAndThenTheQuestsAndTakesInputOnlyAfterBoth) {
    for (const Outcome outcome : kOutcomes) {
        SCOPED_TRACE(testing::Message()
                     << "wheel " << outcome.wheelShown << ", quests " << outcome.questsShown);
        asked.clear();
        LaunchAtHome();
        AnswerInTurn(outcome, "Play");
    }
}

TEST_F(PopUpChainTest, TheLevelCompleteScreenOffersTheWheelAndThenTheQuestsBeforeItLeadsOn) {
    LaunchAtHome();
    AnswerInTurn({false, false}, "Play");
    int level = 2;
    for (const Outcome outcome : kOutcomes) {
        SCOPED_TRACE(testing::Message()
                     << "wheel " << outcome.wheelShown << ", quests " << outcome.questsShown);
        asked.clear();
        DoAll({fmt::format("goto 2 {}", level++), "wait 2", "solve"});
        RunUntil([] { return drive::CurrentScreen() == "level_complete"; });
        AnswerInTurn(outcome, "Next");
        DoAll({"tap Next", "settle"});
        EXPECT_EQ(drive::CurrentScreen(), "level");
    }
}

// The welcome gift waits in the screens' queue and the ask for a rating in the level's own; with no dialog to
// show, each lets the level begin at once.
TEST_F(PopUpChainTest, QueuedPopUpsWithoutTheirDialogsLetTheLevelBegin) {
    SetRemoteConfig(R"({"free_gift_setup": {"isEnable": true, "levelRequired": 5, "coins": 150},
        "rate_us_setup": {"isEnable": true, "levelRequired": 5, "rateRequestDelay": 3, "rateRequestAttempts": 3,
                          "isCustomPopupEnable": true}})");
    DoAll({"set network off", "settle", "goto 1 4", "play 0", "solve", "reach level_complete"});
    RunUntil([this] { return IsTappable("Next"); });
    EmptyDialogFactory none;
    const ReplacedService<IDialogFactory> noDialogs(none);
    Log("events");
    DoAll({"tap Next", "wait 3"});
    EXPECT_THAT(LogNames("events"), testing::Contains("GAME_LEVEL_START_COMPLETE"));
    EXPECT_EQ(Do("state")["level"], 5);

    const Json asked = Do(fmt::format("record {}", prompts::RateUsComponent::Data::kKey))["value"];
    EXPECT_EQ(asked["lastRequestLevel"], 5) << "the ask ran";
    const Json gift = Do(fmt::format("record {}", welcome_gift::WelcomeGiftComponent::Data::kKey))["value"];
    EXPECT_EQ(gift["isDialogShown"], false);
}

}  // namespace
}  // namespace qv::test
