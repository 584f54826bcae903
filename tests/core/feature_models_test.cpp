/*
 * Checks how quests, seasons and leaderboard prizes are worked out from content and saved
 * progress. Day builds the content of one day, and Finished turns it into a record with its quests
 * completed. The month and season objects are built once and then asked again after the record has
 * been edited, so they must read the record they were given and not a copy.
 */
#include <climits>

#include "core/features/leaderboard/leaderboard_rewards.h"
#include "core/features/quests/concrete_monthly_quest.h"
#include "core/features/seasons/season_progress.h"
#include "support/engine_test.h"

namespace qv {
namespace {

DailyQuests Day(int day, std::initializer_list<QuestId> ids, int target = 5) {
    DailyQuests content{.day = day};
    for (const QuestId id : ids) content.quests.push_back({.questId = id, .targetAmount = target});
    return content;
}

DailyQuestsProgress Finished(const DailyQuests& content) {
    DailyQuestsProgress progress;
    progress.Set(content);
    // Amounts stop at the target, so INT_MAX completes a quest whatever its target is.
    for (QuestProgress& quest : progress.quests) quest.IncreaseAmount(INT_MAX);
    return progress;
}

TEST(QuestProgress, CountsBetweenZeroAndTheTarget) {
    QuestProgress quest{.targetAmount = 5};
    // One quest takes the amounts in turn, so the order matters: 0 + 2 = 2, then capped at 5, then
    // 5 - 1 = 4, then floored at 0.
    for (const auto& [amount, expected] : {std::pair{2, 2}, {INT_MAX, 5}, {-1, 4}, {INT_MIN, 0}}) {
        quest.IncreaseAmount(amount);
        EXPECT_EQ(quest.currentAmount, expected) << amount;
    }
}

TEST(QuestProgress, ChangedContentRestartsOnlyWhatChanged) {
    using enum QuestId;
    // A finished quest keeps its star when its target rises from 5 to 50. Swapping Quest02 for
    // Quest09 costs that one star, while another number of quests or another day restarts the
    // whole record.
    const struct {
        const char* change;
        DailyQuests content;
        int starsKept;
    } cases[] = {
        {"higher targets", Day(3, {Quest01, Quest02}, 50), 2},
        {"one quest replaced", Day(3, {Quest01, Quest09}), 1},
        {"a quest added", Day(3, {Quest01, Quest02, Quest03}), 0},
        {"another day", Day(4, {Quest01, Quest02}), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        // Validate changes the record, so each case starts from a new one.
        DailyQuestsProgress progress = Finished(Day(3, {Quest01, Quest02}));
        progress.Validate(c.content);
        EXPECT_EQ(progress.GetStarsCount(), c.starsKept);
        EXPECT_EQ(progress.day, c.content.day);
        EXPECT_EQ(progress.quests.back().questId, c.content.quests.back().questId);
    }
}

TEST(ConcreteMonthlyQuest, BadgeFollowsTheLiveRecord) {
    // Pack 1 needs 3 stars and pack 2 needs none. Pack 2 is therefore within reach from the start,
    // but the record holds a claim state for pack 1 only.
    const MonthlyQuests content{.monthlyRewards = {{{.id = 1}, 3}, {{.id = 2}, 0}}};
    QuestsMonthProgress record{.questsProgress = {Finished(Day(1, {QuestId::Quest01, QuestId::Quest02}))},
                               .rewardsProgress = {{.id = 1}}};
    record.currentProgress.emplace().Set(Day(2, {QuestId::Quest03}));
    const ConcreteMonthlyQuest month(content, record, DateTime(2026, 12, 2), false);
    EXPECT_EQ(month.GetStartsCount(), 2);
    EXPECT_FALSE(month.CanShowIconBadge()) << "a pack without a claim state is passed over";

    // The third star: two come from the finished first day and one from this quest, which brings
    // pack 1 within reach.
    record.currentProgress->quests[0].IncreaseAmount(5);
    EXPECT_TRUE(month.HaveUncollectedDailyRewards());
    record.currentProgress->quests[0].isClaimed = true;
    EXPECT_FALSE(month.HaveUncollectedDailyRewards());
    EXPECT_TRUE(month.CanShowIconBadge());
    record.rewardsProgress[0].isClaimed = true;
    EXPECT_FALSE(month.CanShowIconBadge());

    // Without a current day the count is 0, even though the finished first day is still in the
    // record.
    record.currentProgress.reset();
    EXPECT_EQ(month.GetStartsCount(), 0);
}

TEST(ConcreteSeason, CountsTowardsTheFirstUnreachedStage) {
    // Points count from startPoints: 1150 - 1000 = 150 of 300. 5000 is capped at 900, and stage 3,
    // which has no progress entry, counts as unreached. INT_MIN must give 0 and not overflow in
    // the subtraction.
    SeasonProgress progress{.startPoints = 1000, .stageProgress = {{.stage = 1}, {.stage = 2}}};
    const ConcreteSeason active{{.stages = {{1, 100}, {2, 300}, {3, 900}}}, progress, {}};
    EXPECT_EQ(active.NextStageText(INT_MIN), "0/100");
    progress.stageProgress[0].isReached = true;
    EXPECT_EQ(active.NextStageText(1150), "150/300");
    progress.stageProgress[1].isReached = true;
    EXPECT_EQ(active.NextStageText(5000), "900/900");
}

TEST(LeaderboardRewards, AnEmptyPackIsNoPrize) {
    // Place 2 is listed first to show that rows are found by place, not by position. Its empty
    // pack gives the same null as place 3, which has no row.
    const LeaderboardRewardsSettings table{{{2, {}}, {1, {{RewardType::Coins, 500}}}}};
    EXPECT_EQ(table.ForPlace(1), &table.rewards[1]);
    EXPECT_EQ(table.ForPlace(2), nullptr);
    EXPECT_EQ(table.ForPlace(3), nullptr);
}

}  // namespace
}  // namespace qv
