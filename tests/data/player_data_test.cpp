/*
 * Plays through the player data controller and checks both what it announces and what survives a
 * restart. Listen turns events into short texts such as "coins 100>125", and Heard hands them over
 * and empties the list. A level changes in two steps: finishing or jumping moves the place, and
 * the next request or restart makes that level current. Listeners have to be added again after a
 * restart, and tests that inspect saved progress edit the record between two launches.
 */
#include "core/player/player_progress.h"
#include "core/records/local_storage.h"
#include "data/data_fixture.h"

namespace qv::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PlayerDataTest : public DataTest {
protected:
    void StartWith(const PlayerDataModel& record) {
        // The record must be stored before the start that reads it. Listening begins afterwards,
        // so events from the start itself are not recorded.
        LocalStorage::Save(record);
        Start();
        Listen();
    }

    void Listen() {
        player->PlayerDataChanged.Add([this] { _heard.emplace_back("changed"); });
        player->SkinChanged.Add(
            [this] { _heard.push_back(fmt::format("skin {}", player->PlayerData().skinId)); });
        player->CheatSkinChanged.Add([this] { _heard.emplace_back("cheat skin"); });
        player->OnCoinsChanged.Add([this](int now, int was) { Hear("coins", was, now); });
        player->OnHappinessChanged.Add([this](int now, int was) { Hear("happiness", was, now); });
        player->OnHintsChanged.Add([this](const Hint& hint, int was) {
            Hear(fmt::format("hint{}", static_cast<int>(hint.type)), was, hint.amount);
        });
    }

    std::vector<std::string> Heard() { return std::exchange(_heard, {}); }
    int LastLevelOf(int chapter) {
        // The result is dereferenced unchecked, so the chapter must exist in the current level
        // set.
        return FindChapter(gameData->ChaptersData(), chapter)->MaxCrosswordLevel();
    }

    void JumpTo(int chapter, int level) {
        ASSERT_TRUE(player->TrySetTask(chapter, level));
        // The jump alone leaves the old crossword current. The request opens the new one, and the
        // last call drops the events of both.
        RequestLevel();
        Heard();
    }

    // As an update or a damaged disk might, between two launches.
    void RestartAfterEditing(const std::function<void(LocalizedProgress&)>& edit) {
        // Relaunching first lets the old launch write what it has pending; otherwise that write
        // could replace the edited record.
        Relaunch();
        PlayerProgressModel record = LocalStorage::Load<PlayerProgressModel>().value();
        edit(record.GetLocalizedProgress());
        LocalStorage::Save(record);
        Start();
    }

private:
    void Hear(const std::string& what, int was, int now) {
        _heard.push_back(fmt::format("{} {}>{}", what, was, now));
    }

    std::vector<std::string> _heard;
};

TEST_F(PlayerDataTest, RewardsAreCreditedAnnouncedAndKept) {
    StartWith({.coins = 100});
    player->CollectCoins(25, true);
    EXPECT_THAT(Heard(), ElementsAre("coins 100>125"));
    // Rewards are applied in list order, so the flower hint is announced twice, 0>3 and 3>4, with
    // one "changed" at the end. NoAds adds no event here.
    player->CollectReward({{RewardType::Coins, 50},
                           {RewardType::RandomLetterHint, 2},
                           {RewardType::NoAds, 1},
                           {RewardType::FlowerHint, 3},
                           {RewardType::MagnifierHint, 4},
                           {RewardType::FlowerHint, 1}},
                          false);
    EXPECT_THAT(Heard(),
                ElementsAre("coins 125>175", "hint1 0>2", "hint2 0>3", "hint3 0>4", "hint2 3>4", "changed"));
    Restart();
    Listen();
    player->UpdateHappiness(40);
    EXPECT_THAT(Heard(), ElementsAre("happiness 0>40"));

    Restart();
    EXPECT_EQ(player->PlayerData().coins, 175);
    EXPECT_EQ(player->PlayerData().happiness, 40);
    ASSERT_EQ(player->PlayerHints().size(), 3u);
    // The two flower rewards add up to 3 + 1 = 4.
    EXPECT_EQ(player->PlayerHints()[1].hint.amount, 4);
    EXPECT_EQ(player->PlayerHints()[1].data.cost, 150);

    // 175 more than INT_MAX does not fit an int, so the sum stops at the maximum.
    player->CollectCoins(INT_MAX, true);
    EXPECT_EQ(player->PlayerData().coins, INT_MAX);
}

TEST_F(PlayerDataTest, AHintIsBoughtOnlyWithEnoughCoinsAndUsedOnlyFromStock) {
    StartWith({.coins = 100});
    // A flower hint costs 150, more than the 100 coins held. A refused purchase or use changes
    // nothing and announces nothing.
    EXPECT_FALSE(player->TryBuy(HintType::Flower));
    EXPECT_FALSE(player->TryUseHint(HintType::Magnifier));
    EXPECT_THAT(Heard(), IsEmpty());

    // The price of 100 equals the whole balance, so having exactly enough is sufficient.
    EXPECT_TRUE(player->TryBuy(HintType::Magnifier));
    EXPECT_THAT(Heard(), ElementsAre("coins 100>0", "hint3 0>1", "changed"));
    Restart();
    Listen();
    EXPECT_TRUE(player->TryUseHint(HintType::Magnifier));
    EXPECT_THAT(Heard(), ElementsAre("hint3 1>0", "changed"));
    Restart();
    EXPECT_FALSE(player->TryUseHint(HintType::Magnifier));
}

TEST_F(PlayerDataTest, ALevelIsResumedWithWhatWasFoundAndTheNextStartsClean) {
    Start();
    const ConcreteCrossword task = player->GetCurrentTask().value();
    EXPECT_EQ(player->GetCurrentTaskIds(), (TaskIds{1, 1, 1}));
    player->CompleteWord(task.crossword->words[0]);
    player->SetLetterOpened(task.crossword->words[1].map[1]);
    player->CompleteAdditionalWord("bonus");
    // The task was obtained before the word was completed, so its progress pointer must lead to
    // the live progress and not to a copy.
    EXPECT_EQ(task.progress->taskProgress.CompleteWordCount(), 1);

    Restart();
    RequestLevel();
    const ChapterProgress& resumed = *player->GetCurrentTask().value().progress;
    EXPECT_EQ(resumed.taskProgress.CompleteWordCount(), 1);
    EXPECT_TRUE(resumed.taskProgress.wordsProgress[1].map[1].isOpened);
    EXPECT_THAT(resumed.additionalWords, ElementsAre("bonus"));

    FinishLevel();
    EXPECT_FALSE(player->NextLevelIsNewChapter());
    // The ids are chapter, level and running counter. Finishing moves the level at once, while the
    // counter waits for the next level to open, here through the restart.
    EXPECT_EQ(player->GetCurrentTaskIds(), (TaskIds{1, 2, 1}));
    Restart();
    EXPECT_EQ(player->GetCurrentTaskIds(), (TaskIds{1, 2, 2}));
    EXPECT_THAT(player->ChapterProgress()->additionalWords, IsEmpty());
}

TEST_F(PlayerDataTest, TheRequestAfterAChaptersLastLevelOpensTheNextChapter) {
    StartWith({});
    JumpTo(2, LastLevelOf(2));
    // The counter runs across chapters, so the last level of chapter 2 has the sum of both
    // chapters' levels.
    const int counter = LastLevelOf(1) + LastLevelOf(2);
    FinishLevel();
    EXPECT_TRUE(player->NextLevelIsNewChapter());
    EXPECT_EQ(player->GetCurrentTaskIds(), (TaskIds{3, 1, counter}));
    EXPECT_EQ(player->GetNextTaskIds(), (TaskIds{3, 1, counter + 1}));

    RequestLevel();
    // Completing the words caused no event; the skin changes when the request opens the new
    // chapter.
    EXPECT_THAT(Heard(), ElementsAre("skin 3"));
    // Comparing addresses shows that the crossword is the entry in the level set itself.
    EXPECT_EQ(player->GetCurrentTask().value().crossword, &gameData->ChaptersData()[2].tasks[0]);
    EXPECT_EQ(player->LocalizedLevel(), counter + 1);
    EXPECT_EQ(player->GetPreviousSkin().sprite, gameData->GetChapterSkin(2).sprite);
}

TEST_F(PlayerDataTest, ThereIsNoLevelAfterTheLast) {
    Start();
    const int lastChapter = gameData->ChaptersData().back().level;
    JumpTo(lastChapter, LastLevelOf(lastChapter));
    const int counter = player->LocalizedLevel();
    FinishLevel();
    EXPECT_FALSE(player->NextTaskExists());
    RequestLevel();
    EXPECT_FALSE(player->GetCurrentTask());
    Restart();
    EXPECT_FALSE(player->GetCurrentTask());
    // With no level to open, neither the request nor the restart may raise the counter.
    EXPECT_EQ(player->LocalizedLevel(), counter);
}

TEST_F(PlayerDataTest, AJumpLeavesTheCurrentCrosswordWholeUntilTheNextRequest) {
    StartWith({});
    EXPECT_FALSE(player->TrySetTask(1, 99));
    EXPECT_FALSE(player->TrySetTask(999, 1));
    EXPECT_TRUE(player->TrySetTask(2, 3));
    // The two refused jumps were silent, so these events belong to the third.
    EXPECT_THAT(Heard(), ElementsAre("skin 2", "cheat skin"));
    EXPECT_EQ(player->GetCurrentTaskIds(), (TaskIds{2, 3, LastLevelOf(1) + 3}));
    const ConcreteCrossword task = player->GetCurrentTask().value();
    // The place already points to chapter 2, but the crossword and its progress still belong
    // together in chapter 1.
    EXPECT_EQ(task.progress->level, 1);
    EXPECT_TRUE(task.progress->IsValid(*task.crossword));
}

TEST_F(PlayerDataTest, EachLanguageKeepsItsOwnPlace) {
    Start();
    JumpTo(1, 4);
    options.language = "ru";
    Restart();
    EXPECT_EQ(player->GetCurrentTaskIds(), (TaskIds{1, 1, 1}));
    // The sum spans languages: 4 from the first and 1 from the new one.
    EXPECT_EQ(player->GetCompleteTasksSum(), 5);
    options.language = "en";
    Restart();
    EXPECT_EQ(player->GetCurrentTaskIds(), (TaskIds{1, 4, 4}));
}

TEST_F(PlayerDataTest, TheOldCounterIsMigratedOnce) {
    ChapterProgressModel old;
    old.level = 3;
    old.taskProgress.level = 2;
    StartWith({.currentTaskCount = 57, .progress = old});
    // The old count is taken over as it is, not worked out again from chapter and level.
    EXPECT_EQ(player->GetCurrentTaskIds(), (TaskIds{3, 2, 57}));
    FinishLevel();
    Restart();
    // A second migration would bring back 57 in place of 58.
    EXPECT_EQ(player->GetCurrentTaskIds(), (TaskIds{3, 3, 58}));
}

TEST_F(PlayerDataTest, AProgressThatNoLongerFitsTheLevelSetIsRepairedOrGivesNoLevel) {
    Start();
    JumpTo(1, 3);
    player->CompleteWord(player->GetCurrentTask().value().crossword->words[0]);
    RestartAfterEditing(
        [](LocalizedProgress& entry) { entry.progress->taskProgress.wordsProgress[1].word = "x"; });
    EXPECT_EQ(player->GetCurrentTaskIds(), (TaskIds{1, 3, 3}));
    EXPECT_EQ(player->ChapterProgress()->taskProgress.CompleteWordCount(), 0);

    // Such a chapter does not exist, and INT_MAX also leaves no room for adding one when the next
    // is sought.
    RestartAfterEditing([](LocalizedProgress& entry) { entry.progress->level = INT_MAX; });
    EXPECT_FALSE(player->GetCurrentTask());
    EXPECT_FALSE(player->NextTaskExists());

    // Each edit works on the record the previous launch left. An empty task progress leads back to
    // the very first level.
    RestartAfterEditing([](LocalizedProgress& entry) { entry.progress->taskProgress = {}; });
    EXPECT_EQ(player->GetCurrentTaskIds(), (TaskIds{1, 1, 1}));
}

}  // namespace
}  // namespace qv::test
