/*
 * Checks what the game data controller offers after a start: content by language, settings
 * overridden by remote values, counters fed by events, and chapter pictures. Most inputs, such as
 * the language, hidden files and cloud values, have to be set before Start or Restart, because
 * they are read while the items come up. Later changes go in through dispatched events or
 * UpdateSkin, and the errors logged on the way are compared exactly.
 */
#include "core/events/level_events.h"
#include "core/features/feedback/feedback_settings_config.h"
#include "core/features/rate_us/rate_us_settings_config.h"
#include "core/market/market_settings_config.h"
#include "core/player/player_configs.h"
#include "core/resources/i_resource_manager.h"
#include "data/data_fixture.h"
#include "engine/render/texture.h"
#include "platform/resources.h"

namespace qv::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class GameDataTest : public DataTest {
protected:
    std::string PictureOf(int chapter) {
        return std::string(gameData->GetChapterSkin(chapter).sprite.Name());
    }

    void AnnounceFinish(int chapter, bool isChapterComplete) {
        dispatcher->TriggerEvent(events::kGameLevelFinishBegin,
                                 {{this}, {.chapterId = chapter, .isChapterComplete = isChapterComplete}});
        // The frames give a picture load started by the event time to finish.
        RunFrames(2);
    }
};

TEST_F(GameDataTest, TheDeviceLanguageChoosesTheContent) {
    for (const auto& [language, isRussian] : {std::pair{"de", false}, {"uk", true}}) {
        options.language = language;
        Restart();
        const auto isCyrillic = [](const std::string& text) {
            // Cyrillic letters begin with a byte above 127 in UTF-8, and Latin ones do not. The
            // cast matters because a plain char may be signed and would then be negative.
            return static_cast<unsigned char>(text[0]) > 127;
        };
        EXPECT_EQ(isCyrillic(gameData->ChaptersData().at(0).tasks.at(0).words.at(0).word), isRussian);
        EXPECT_EQ(isCyrillic(gameData->VocabularyData().words.at(0)), isRussian);
        EXPECT_EQ(gameData->VocabularyData().rewardPerWord, 2);

        // Settings and statistics come from other tables than the levels, so a chapter added to
        // one of them alone fails here.
        for (const Chapter& chapter : gameData->ChaptersData()) {
            EXPECT_TRUE(FindChapterSettings(gameData->ChapterSettings(), chapter.level)) << chapter.level;
            EXPECT_TRUE(gameData->GetPlayersStats().Find(chapter.level, chapter.MaxCrosswordLevel()));
        }
    }
    EXPECT_TRUE(gameData->GetPlayersStats().isEnable);
    EXPECT_TRUE(gameData->ChapterSettings().at(0).FindTaskSettings(1));
}

TEST_F(GameDataTest, MissingContentIsLoggedAndGivesNoLevel) {
    platform->GetResources().Hide("content/LevelsConfig_EN.txt");
    platform->GetResources().Hide("content/VocabularyConfig_EN.txt");
    Start();
    // Both files are reported in this order, and the start still completes: the vocabulary is
    // empty and a request for a level yields none.
    EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("LevelsConfig_EN"), HasSubstr("VocabularyConfig_EN")));
    EXPECT_TRUE(gameData->VocabularyData().words.empty());
    RequestLevel();
    EXPECT_FALSE(player->GetCurrentTask());
    EXPECT_FALSE(player->NextTaskExists());
}

TEST_F(GameDataTest, RemoteValuesAreInForceOnceItIsReadyAndABadOneSpoilsNoOther) {
    // The first value cannot be parsed and costs one logged error, while the values after it still
    // take effect.
    cloud.values = {
        {"interstitial_ads_setup", "{not JSON"},
        {"rewarded_ad_coins", "7"},
        {"rate_us_setup", R"({"levelRequired": 77})"},
        {"feedback_start_level", "66"},
        {"starting_coins_number", "250"},
        {"solvedby_label_setup", "0"},
    };
    Start();
    EXPECT_THAT(errors.Take(), ElementsAre("JsonWrapper | PARSE_ERROR"));
    EXPECT_EQ(Config<MarketSettingsConfig>().Settings().goldForRewardedVideo, 7);
    EXPECT_EQ(gameData->GetRateUsSettingsData().levelRequired, 77);
    // The remote JSON names levelRequired alone, so the other field keeps its default.
    EXPECT_EQ(gameData->GetRateUsSettingsData().isEnable, RateUsSettingsModel().isEnable);
    EXPECT_EQ(gameData->FeedbackData().requiredLevel, 66);
    EXPECT_EQ(player->PlayerData().coins, 250);
    // The remote coins replace one starting value; the starting hints still come from the shipped
    // settings.
    EXPECT_GT(player->PlayerData().HintAmount(HintType::Flower), 0);
    EXPECT_TRUE(gameData->GetPlayersStats().isEnable);
}

TEST_F(GameDataTest, ShippedValuesStayWithoutTheCloudOrAUsableNumber) {
    // The value is present but the cloud reports that it is not ready, so the shipped 200 coins
    // stand.
    cloud.values = {{"starting_coins_number", "250"}};
    cloud.isStarted = false;
    Start();
    EXPECT_EQ(player->PlayerData().coins, 200);

    cloud.isStarted = true;
    std::vector<std::string> warnings;
    const log::Tap tap([&warnings](log::Level level, std::string_view line) {
        if (level == log::Level::Warning) warnings.emplace_back(line);
    });
    // No number, a fraction, and a value above the 2147483647 that a 32-bit int can hold.
    for (const char* text : {"abc", "12.5", "99999999999"}) {
        cloud.values = {{"starting_coins_number", text}};
        Restart();
        // The player's record was saved by the first start, so its coins would not show a new
        // starting value. The config does.
        EXPECT_EQ(Config<PlayerDataConfig>().Settings().coins, 200) << text;
        // The exchange empties the list, so each text has to cause a warning of its own.
        EXPECT_THAT(std::exchange(warnings, {}), Contains(HasSubstr("starting_coins_number"))) << text;
    }
}

TEST_F(GameDataTest, FollowsTheScreenAndCountsThisLaunchsGames) {
    Start();
    EXPECT_EQ(gameData->SharedData().ScreenTrigger(), ScreenTriggerType::None);
    dispatcher->TriggerEvent(events::kGameScreenTriggerChanged, {{this}, ScreenTriggerType::Level});
    dispatcher->TriggerEvent(events::kGameLevelStartComplete, {this});
    dispatcher->TriggerEvent(events::kGameLevelStartComplete, {this});
    // Finishing a level counts as a finished game even when the chapter is not complete.
    AnnounceFinish(1, false);
    EXPECT_EQ(gameData->SharedData().ScreenTrigger(), ScreenTriggerType::Level);
    EXPECT_EQ(gameData->GameStatistic().GamesStarted(), 2);
    EXPECT_EQ(gameData->GameStatistic().GamesFinished(), 1);
}

TEST_F(GameDataTest, AChapterWhosePictureIsNotOnTheDeviceHasTheDefaultSkin) {
    Start();
    bool isCalledBack = false;
    gameData->UpdateSkin(5, [&] { isCalledBack = true; });
    // No frame has run since the call, so with no picture to load the callback comes at once.
    EXPECT_TRUE(isCalledBack);
    EXPECT_THAT(PictureOf(2), HasSubstr("chapter_02"));
    // Chapter 0 falls back to the first chapter's picture, whereas 5 and the unknown 999 get the
    // default sprite.
    EXPECT_THAT(PictureOf(0), HasSubstr("chapter_01"));
    for (const int chapter : {5, 999}) EXPECT_EQ(PictureOf(chapter), Skin::kDefaultSpriteName);
}

TEST_F(GameDataTest, DownloadedPicturesAreLoadedAtStartUpAndAheadOfTheirChapter) {
    Start();
    // The place is saved before the restarts, so the last start finds chapter 9 active and has to
    // load its downloaded picture.
    player->TrySetTask(9, 1);
    DownloadBundles();
    EXPECT_EQ(player->GetActiveSkin().sprite.Name(), "chapter_09");

    AnnounceFinish(4, false);
    EXPECT_THAT(PictureOf(5), "bg_default");
    // Completing chapter 4 loads the picture of chapter 5 ahead of need. The finish of an ordinary
    // level just before did not.
    AnnounceFinish(4, true);
    EXPECT_EQ(PictureOf(5), "chapter_05");

    for (const ChapterSettings& row : gameData->ChapterSettings()) {
        // A null callback is allowed.
        gameData->UpdateSkin(row.chapterId, nullptr);
        RunFrames(2);
        EXPECT_THAT(PictureOf(row.chapterId), HasSubstr(fmt::format("chapter_{:02}", row.chapterId)));
        EXPECT_EQ(gameData->GetChapterSkin(row.chapterId).color.g, row.skinAsset->constantSkin.color.g);
    }

    Services::Get<IResourceManager>()->ClearCache();
    // With the cached files gone, the skin must still give its full picture. The last byte is the
    // alpha of the last pixel, so 255 means it is opaque.
    const Bitmap picture = gameData->GetChapterSkin(56).sprite.Region(1).texture->TakePicture().bitmap;
    EXPECT_EQ(picture.size, (PixelSize{1440, 1920}));
    EXPECT_EQ(picture.rgba.back(), 255);
}

}  // namespace
}  // namespace qv::test
