#include "core/features/butterfly/i_butterfly_controller.h"
#include "core/features/dictionary/i_dictionary_controller.h"
#include "core/features/rewarded_word/i_rewarded_word_controller.h"
#include "core/vfx/i_coins_fly_vfx.h"
#include "play/level_fixture.h"

// The level screen's side of its dealings with the features, against stand-ins for them.
namespace qv {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// A switched-on feature with a status chosen by the test. The real notices are raised from the
// test through the inherited events; only CollectGift raises one itself, passing the running count
// of gifts.
struct FakeButterfly final : IButterflyController {
    bool IsEnable() const override { return true; }
    bool IsLevelCondition() const override { return true; }
    ButterflyStatus Status() const override { return status; }
    int ButterflyId() const override { return 2; }
    // 3725 s is 62 minutes and 5 seconds, more than an hour, which shows that the minutes are not
    // rolled over into hours.
    TimeSpan TimeLeft() const override { return TimeSpan::FromSeconds(3725); }
    void SetReadyToCatch() override {}
    void CollectGift() override { OnButterflyRewardCollected.Invoke(++giftsPaid, {}); }

    ButterflyStatus status = ButterflyStatus::Scheduled;
    int giftsPaid = 0;
};

// Records what the level asks for and plays nothing. ViewState changes only through the catch
// calls, ToDefault or the test itself; showing a butterfly just stores its target.
struct FakeButterflyView final : BaseBehaviour, IButterflyViewComponent {
    ButterflyViewState ViewState() const override { return state; }
    void ShowGiftState(int) override { calls.push_back("gift"); }
    // Reported at once, as there is no animation to wait for.
    void ShowTimerState(int) override { OnShowTimerState.Invoke(); }
    void ShowButterfly(int, Vec2 cellPos, Vec2) override { target = cellPos; }
    void SetNewTargetPoint(Vec2 cellPos) override { target = cellPos; }
    void Catch(int) override { state = ButterflyViewState::IsCatching; }
    void CatchImmediately(int) override { state = ButterflyViewState::IsCatching; }
    // Both callbacks are dropped, so whatever the level does after a collect in these tests
    // happens without them.
    void CollectGift(int, Reward, Action, Action) override { calls.push_back("collect"); }
    void FlyAway() override { calls.push_back("fly away"); }
    void Hide() override {}
    void ToDefault() override { state = ButterflyViewState::Disabled; }
    void SetTimerText(std::string text) override { calls.push_back(text); }
    void OnTimeOut() override {}
    void OnCanceled() override { calls.push_back("cancelled"); }

    ButterflyViewState state = ButterflyViewState::Disabled;
    Vec2 target;
    std::vector<std::string> calls;
};

// Collects the definitions asked for in one list. The prefix "bonus " marks those from the bank,
// and two words joined by a space mark a tap on a crossing.
struct FakeDictionary final : IDictionaryController {
    bool IsEnable() const override { return true; }
    bool IsLevelCondition() const override { return true; }
    const std::vector<std::string>& CurrentLevelWords() const override { return shown; }
    void ShowDictionaryDialog() override {}
    void ShowWordDefinitionOnVocabularyDialog(std::string word) override { shown.push_back("bonus " + word); }
    void ShowWordDefinitionOnLevelDialog(std::string word) override { shown.push_back(word); }
    void ShowWordDefinitionOnLevelDialog(std::string a, std::string b) override {
        shown.push_back(a + " " + b);
    }

    std::vector<std::string> shown;
};

// The unfinished letters are fixed: the s and t that begin "stone", at row 1, columns 0 and 1.
// Finding the word does not shorten the list.
struct FakeRewardedWord final : IRewardedWordController {
    bool IsEnable() const override { return true; }
    bool InProgress() const override { return true; }
    bool IsRewardedWord(const Word&) const override { return false; }
    bool IsRewardedLetter(const Letter&) const override { return false; }
    std::vector<Letter> GetUncompletedLetters() const override {
        return {{.letter = "s", .x = 1, .y = 0}, {.letter = "t", .x = 1, .y = 1}};
    }
};

// Only SinglePlay is recorded, by its starting point. The routines end at once and the callbacks
// are not called.
struct FakeCoinsFly final : ICoinsFlyVfx {
    void Play(Vec2, Action) override {}
    void Play(Vec2, Vec2, Action) override {}
    Routine WaitPlay(Vec2) override { co_return; }
    Routine WaitPlay(Vec2, Vec2) override { co_return; }
    void PlayPopFromHeapAsync(Vec2, Vec2, Action) override {}
    void SinglePlay(Vec2 fromPos, Vec2, std::optional<int>, Action) override { starts.push_back(fromPos); }

    std::vector<Vec2> starts;
};

class LevelHooksTest : public test::LevelFixture {
protected:
    // The game goes before the stand-ins that it points at.
    void TearDown() override {
        GetDriver().Quit();
        LevelFixture::TearDown();
    }

    void EnterWithButterfly(ButterflyStatus status) {
        Enter();
        butterfly.status = status;
        Features().butterflyComponent.controller = &butterfly;
        Level().butterflyViewComponent = &view;
        Reenter();
    }
    bool IsTitleShown() { return IsShown("Level/View/Safe/Title/Text"); }
    static Vec2 PositionOf(Point cell) { return Level().gridComponent->GetCellPosition(cell); }

    FakeButterfly butterfly;
    FakeButterflyView view;
    FakeDictionary dictionary;
    FakeRewardedWord rewardedWord;
    FakeCoinsFly coinsFly;
};

TEST_F(LevelHooksTest, TheGiftTakesTheTitlesPlaceAndIsCollectedOnlyWhileInputIsOn) {
    EnterWithButterfly(ButterflyStatus::NotReady);
    butterfly.OnTic.Invoke(TimeSpan::FromSeconds(-3));
    // The first text comes from TimeLeft on entering, the second from a tick of -3 s, which is
    // shown as zero. The exchange empties the list, so that the check further down sees only later
    // calls.
    EXPECT_THAT(std::exchange(view.calls, {}), ElementsAre("62:05", "00:00"));
    EXPECT_FALSE(IsTitleShown());

    Do("draw tone");
    // The word just drawn still holds the input off, so this click must be ignored rather than
    // kept for later.
    view.OnCollectButtonClick.Invoke();
    EXPECT_EQ(butterfly.giftsPaid, 0);

    Do("settle");
    view.OnCollectButtonClick.Invoke();
    Do("wait 1");
    EXPECT_EQ(butterfly.giftsPaid, 1);
    EXPECT_THAT(view.calls, ElementsAre("collect"));
    EXPECT_TRUE(IsTitleShown());
}

TEST_F(LevelHooksTest, LeavingSendsTheButterflyAwayAndTheFinishWaitsForItsCatch) {
    EnterWithButterfly(ButterflyStatus::Scheduled);
    butterfly.OnButterflyActivated.Invoke(2, {3, 4});
    EXPECT_EQ(view.target, PositionOf({3, 4}));
    view.state = ButterflyViewState::ButterflyActivated | ButterflyViewState::IsSitting;
    DoAll({"tap Back", "settle"});
    butterfly.OnButterflyCanceled.Invoke();
    EXPECT_THAT(view.calls, ElementsAre("cancelled", "fly away"));

    Do("play 0");
    Draw({"stone", "tone", "sent", "nest", "son"});
    // The catch puts the view into IsCatching and nothing here ends it. The last word is in, yet
    // the level has to stay until the state is changed below.
    butterfly.OnButterflyCatched.Invoke();
    DoAll({"draw nose", "wait 5"});
    EXPECT_EQ(Do("state")["screen"], "level");
    view.state = ButterflyViewState::TimerState;
    Do("wait 2");
    EXPECT_EQ(Do("state")["screen"], "level_complete");
}

TEST_F(LevelHooksTest, FoundWordsOpenTheirDefinitionsFromTheGridAndFromTheBank) {
    Enter();
    Features().dictionaryComponent.controller = &dictionary;
    Draw({"tone", "stone"});
    // Row 1, column 2 is the o where "stone" and "tone" cross, so both are asked for. Column 4 is
    // the e shared with "nest", which is not found yet, so only "stone" counts. Row 5 lies in
    // "nose", also not found, and opens nothing.
    for (const Point cell : {Point{1, 2}, Point{1, 4}, Point{5, 2}}) {
        TapCell(cell);
        Do("wait 0.5");
    }
    // The first bonus word brings a tooltip; "play 0" closes it before the bank is opened.
    DoAll({"draw note", "wait 1", "play 0", "tap BonusWords/View/Open", "settle", "tap Word", "wait 0.5"});
    EXPECT_THAT(dictionary.shown, ElementsAre("stone tone", "stone", "bonus note"));
}

TEST_F(LevelHooksTest, OnlyTheRewardedWordsCellsSendCoins) {
    Enter();
    Features().rewardedWordComponent.controller = &rewardedWord;
    Level().coinsFlyVfx = &coinsFly;
    Draw({"tone"});
    // "tone" runs down column 2 and touches neither rewarded cell.
    EXPECT_THAT(coinsFly.starts, IsEmpty());

    DoAll({"tap Magnifier/View/Use", "settle"});
    TapCell({1, 1});
    Do("settle");
    EXPECT_THAT(coinsFly.starts, ElementsAre(PositionOf({1, 1})));
    Draw({"stone"});
    // Contains is used because the starts add up: the cell opened by the magnifier is already in
    // the list.
    EXPECT_THAT(coinsFly.starts, Contains(PositionOf({1, 0})));
}

}  // namespace
}  // namespace qv
