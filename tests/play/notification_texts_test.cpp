/*
 * Checks that gift texts are drawn without repeats, across relaunches too, and that reminders are
 * built from the player's current progress. Texts() looks the component up anew on each call, so a
 * test that relaunches calls it again rather than keep the reference.
 */
#include "core/player/i_player_data_controller.h"
#include "engine/base/utf8.h"
#include "online/notifications/mobile_notification_manager.h"
#include "support/game_test.h"
#include "ui/notifications/localized_notification_data_component.h"

namespace qv::test {
namespace {

class NotificationTextsTest : public GameTest {
protected:
    LocalizedNotificationDataComponent& Texts() {
        Do("settle");
        return dynamic_cast<LocalizedNotificationDataComponent&>(
            *online::MobileNotificationManager::Instance()->dataComponent);
    }
};

TEST_F(NotificationTextsTest, NoGiftTextComesTwiceUntilAllAreUsedEvenAcrossLaunches) {
    std::set<std::string> seen;
    const std::size_t count = Texts().dailyGiftNotification.customMessages.size();
    for (std::size_t i = 0; i < count; ++i) {
        seen.insert(Texts().GetRandomDailyGiftMessage(3));
        Relaunch();
    }
    // As many draws as texts and a set of that same size mean no text came twice; the next draw
    // has to repeat one.
    EXPECT_THAT(seen, testing::AllOf(testing::SizeIs(count), testing::Each(testing::HasSubstr("3"))));
    EXPECT_THAT(seen, testing::Contains(Texts().GetRandomDailyGiftMessage(3)));
}

TEST_F(NotificationTextsTest, TheReminderNamesAWordStillToFindOrOneOfTheNextLevel) {
    LocalizedNotificationDataComponent& texts = Texts();
    texts.defaultNotification.customMessages = {"reminders/play", "reminders/play_1"};
    const Service<IPlayerDataController> player;
    ASSERT_TRUE(player->TrySetTask(1, 3));
    const std::vector<Word> words = player->ChapterProgress()->taskProgress.wordsProgress;
    const int level = player->LocalizedLevel();

    // Leaves just the first word unfound, so each random draw must name it.
    for (const Word& word : words | std::views::drop(1)) player->CompleteWord(word);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(texts.GetRandomDefaultMessage(),
                  fmt::format("Stuck on level {}? Try {}!", level, unicode::ToUpper(words[0].word)));
    }
    // With its last word found the level is done, so the reminder moves on to the next level. The
    // pattern's dot stands for the question mark.
    player->CompleteWord(words[0]);
    EXPECT_THAT(texts.GetRandomDefaultMessage(),
                testing::MatchesRegex(fmt::format("Stuck on level {}. Try [A-Z]+!", level + 1)));

    texts.defaultNotification.customMessages.clear();
    EXPECT_EQ(texts.GetRandomDefaultMessage(), "Time for a quiet moment with a few words?");
}

}  // namespace
}  // namespace qv::test
