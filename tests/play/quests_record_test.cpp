/*
 * Checks the stored quests record without the screen: how it moves to a new date, how it adapts
 * when the content changes under it, and whether the shipped month is complete and balanced. The
 * first two tests take the same played record and move it on by hand against a small month of
 * their own; the third only reads the real configuration.
 */
#include <set>

#include "features/quests/rules/quests_config.h"
#include "play/quests_fixture.h"

namespace qv::quests {
namespace {

using enum QuestId;

class QuestsRecordTest : public test::QuestsFixture {
protected:
    // The 10th of December with one star and the first pack claimed.
    QuestsData Played() const {
        QuestsData data;
        // The first rollover makes the current day and the pack entries, so it has to come before
        // the writes into them.
        data.RollOver(content, {2026, 12, 10}, true);
        data.currentProgress->quests[0].IncreaseAmount(99);
        data.rewardsProgress[0].isClaimed = true;
        return data;
    }

    static DailyQuests Day(int day) { return {"", day, {{Quest01, {}, 3, 10}, {Quest03, {}, 5, 10}}}; }

    // The 12th is left out to serve as the day without content, and the 8th is there for the clock
    // set back.
    MonthlyQuests content{{Day(8), Day(10), Day(11)}, {{{1, {}}, 1}}};
};

TEST_F(QuestsRecordTest, FollowsTheCalendar) {
    Launch();
    const struct {
        const char* what;
        DateTime today;
        bool isUnlocked;
        std::tuple<bool, int, std::size_t, bool> outcome;  // changed, current day, days kept, still claimed
    } cases[] = {
        {"same day", {2026, 12, 10}, true, {false, 10, 0, true}},
        {"next day", {2026, 12, 11}, true, {true, 11, 1, true}},
        {"next day, below the level", {2026, 12, 11}, false, {true, 11, 0, true}},
        {"clock set back", {2026, 12, 8}, true, {false, 10, 0, true}},
        {"day without content", {2026, 12, 12}, true, {true, 0, 1, true}},
        {"next month", {2027, 1, 8}, true, {true, 8, 0, false}},
        {"a year on", {2027, 12, 10}, true, {true, 10, 0, false}},
    };
    for (const auto& test : cases) {
        // A fresh record for each case, since a rollover changes it in place. The last case
        // differs from the record only in the year, so it fails if just day and month are
        // compared.
        QuestsData data = Played();
        const bool isChanged = data.RollOver(content, test.today, test.isUnlocked);
        const int day = data.currentProgress ? data.currentProgress->day : 0;
        EXPECT_EQ(std::tuple(isChanged, day, data.questsProgress.size(), data.rewardsProgress[0].isClaimed),
                  test.outcome)
            << test.what;
    }
}

TEST_F(QuestsRecordTest, ChangedContentRestartsOnlyWhatChanged) {
    Launch();
    QuestsData data = Played();
    // Moves the 10th to the kept days as entry 0 and makes the 11th current.
    data.RollOver(content, {2026, 12, 11}, true);
    // Entry 1 is the 10th, by now a kept day, and the entry removed next is the 11th, the current
    // one. Validation has to drop the current day yet keep the star of the 10th's unchanged first
    // quest.
    content.dailyQuests[1].quests[1].questId = Quest08;
    content.dailyQuests.pop_back();
    data.Validate(content.dailyQuests);

    EXPECT_FALSE(data.currentProgress);
    EXPECT_EQ(data.questsProgress[0].GetStarsCount(), 1);
    EXPECT_EQ(data.questsProgress[0].quests[1].questId, Quest08);
}

TEST_F(QuestsRecordTest, TheShippedMonthIsWholeAndFair) {
    Launch();
    const MonthlyQuests& shipped = Config<QuestsConfig>().Settings();
    const std::set slow{Quest06, Quest07, Quest10, Quest11, Quest12, Quest16, Quest17, Quest18};
    std::set<QuestId> used;
    ASSERT_EQ(shipped.dailyQuests.size(), 31u);
    for (int number = 1; const DailyQuests& day : shipped.dailyQuests) {
        EXPECT_EQ(day.day, number++);
        std::set<QuestId> kinds;
        for (const Quest& quest : day.quests) {
            kinds.insert(quest.questId);
            EXPECT_TRUE(quest.targetAmount > 0 && quest.coinsReward > 0 &&
                        quest.questIntent != QuestIntent::None);
        }
        EXPECT_EQ(kinds.size(), 3u) << day.day;
        EXPECT_LE(std::ranges::count_if(kinds, [&](QuestId id) { return slow.contains(id); }), 1) << day.day;
        // Merging moves the elements out of the day's set, so the checks on it come first.
        used.merge(kinds);
    }
    EXPECT_EQ(used.size(), 22u);

    // The bubble over a gift shows coins alone or all four rewards, and February must be long enough.
    for (int stars = 0; const MonthlyQuestReward& pack : shipped.monthlyRewards) {
        // The exchange returns the previous pack's threshold while storing this one, so thresholds
        // must rise strictly, starting above 0.
        EXPECT_GT(pack.starsToUnlock, std::exchange(stars, pack.starsToUnlock));
        EXPECT_LE(pack.starsToUnlock, 28 * 3);
        EXPECT_THAT(pack.rewards.size(), testing::AnyOf(1u, 4u));
    }
}

}  // namespace
}  // namespace qv::quests
