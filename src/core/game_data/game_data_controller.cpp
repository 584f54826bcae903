/*
 * Loads the game's content at start-up and then serves it to the rest of the game. OnInit adds the
 * helper components, and OnInitializationCompleted initialises them, loads the levels and
 * vocabulary and starts Load, which applies the remote values before it prepares the active skin
 * and reports readiness. Later, the end of a chapter makes UpdateSkin load the next chapter's
 * picture. Levels and vocabulary are held here, while the other settings are read from their
 * configurations on request.
 */
#include "core/game_data/game_data_controller.h"
#include "core/bootstrap/startup_wait.h"

#include "core/config/remote_config_component.h"
#include "core/events/level_events.h"
#include "core/features/feedback/feedback_settings_config.h"
#include "core/features/rate_us/rate_us_settings_config.h"
#include "core/features/rewarded_word/rewarded_word_config.h"
#include "core/game_data/chapter_settings_config.h"
#include "core/game_data/remote_values.h"
#include "core/game_data/session_components.h"
#include "core/hints/hint_config.h"
#include "core/localization/i_localization_controller.h"
#include "core/online/links_config.h"
#include "core/player/i_player_data_controller.h"
#include "core/player/player_configs.h"
#include "core/resources/i_resource_manager.h"
#include "core/util/math_util.h"
#include "engine/base/log.h"

namespace qv {

namespace {

template <class T>
T LoadOrEmpty(Service<IResourceManager> resources, const std::string& name) {
    // A resource that cannot be loaded is logged and replaced by an empty value, so start-up goes
    // on without that content.
    if (std::optional<T> content = resources->LoadResource<T>(name)) return std::move(*content);
    log::Error("GameDataController | '{}' could not be loaded", name);
    return {};
}

}  // namespace

void GameDataController::OnInit(IBootstrapController& /*controller*/) {
    _sharedDataComponent = &GetNode().Add<SharedDataComponent>();
    _remoteConfigComponent = &GetNode().Add<RemoteConfigComponent>();
    _gameStatisticComponent = &GetNode().Add<GameStatisticComponent>();
}

void GameDataController::OnInitializationCompleted() {
    _sharedDataComponent->Initialize();
    _gameStatisticComponent->Initialize();
    _eventDispatcher->AddListener(events::kGameLevelFinishBegin, this,
                                  &GameDataController::OnLevelFinishBegin);
    LoadLevels();
    // LoadLevels must come first: Load may report readiness, and by then the chapters and
    // vocabulary have to be in place.
    StartRoutine(Load(), FailStartUp);
}

// The settings are read here, as the game starts, so that a broken file stops start-up with its name rather
// than a screen in play. The skin waits for the remote values: asking for it makes a new player's record,
// whose coins are one of them.
Routine GameDataController::Load() {
    // The result is not needed, only the reading: ApplyRemoteValues does not touch this
    // configuration.
    Config<LinksConfig>();
    co_await ApplyRemoteValues(_remoteConfigComponent);
    // UpdateSkin calls back at once when there is no picture to load, so readiness does not depend
    // on having one.
    UpdateSkin(_playerDataController->PlayerData().skinId, Guard([this] { SetReady(); }));
}

void GameDataController::LoadLevels() {
    // Any language but Russian gets the English content, such as "LevelsConfig_EN".
    const bool isRussian = _localizationController->Language() == SystemLanguage::Russian;
    const std::string suffix = isRussian ? "RU" : "EN";
    _levelsConfigs = LoadOrEmpty<LevelsConfig>(_resourceManager, "LevelsConfig_" + suffix);
    _vocabularyConfig = LoadOrEmpty<VocabularyConfig>(_resourceManager, "VocabularyConfig_" + suffix);
}

void GameDataController::OnLevelFinishBegin(const LevelCompleteEvent& event) {
    // Finishing chapter 4 prepares the picture of chapter 5. The saturating sum keeps the largest
    // id from overflowing.
    if (event.result.isChapterComplete)
        UpdateSkin(MathUtil::SaturatingAdd(event.result.chapterId, 1), nullptr);
}

Skin GameDataController::GetChapterSkin(int chapterId) const {
    return Config<ChapterSettingsConfig>().GetChapterSkin(chapterId);
}

void GameDataController::UpdateSkin(int chapterId, Action callback) {
    const std::optional<std::string> picture = Config<ChapterSettingsConfig>().MissingPicture(chapterId);
    // Nothing is downloaded here. If the picture is not on the device, GetChapterSkin goes on
    // giving the default skin.
    if (!picture || !_resourceManager->IsAssetCached(*picture)) return Call(callback);
    // The id is captured by value, as the load may end after this call has returned. Without a
    // sprite the stored skin stays as it was.
    const auto keep = [chapterId](std::optional<Sprite> sprite) {
        if (sprite) Config<ChapterSettingsConfig>().UpdateResourceSkinImage(chapterId, std::move(*sprite));
    };
    _resourceManager->LoadAsset<Sprite>(*picture, keep, std::move(callback));
}

// The component exists only from OnInit on, so this must not be called earlier. The same holds for
// GameStatistic.
const ISharedData& GameDataController::SharedData() const {
    return *_sharedDataComponent;
}

const IGameStatistic& GameDataController::GameStatistic() const {
    return *_gameStatisticComponent;
}

const std::vector<ChapterSettings>& GameDataController::ChapterSettings() const {
    return Config<ChapterSettingsConfig>().Settings();
}

const std::vector<HintData>& GameDataController::HintData() const {
    return Config<HintConfig>().Settings().hints;
}

const PlayersStats& GameDataController::GetPlayersStats() const {
    return Config<PlayersStatsConfig>().Settings();
}

const FeedbackModel& GameDataController::FeedbackData() const {
    return Config<FeedbackSettingsConfig>().Settings();
}

const RateUsSettingsModel& GameDataController::GetRateUsSettingsData() const {
    return Config<RateUsSettingsConfig>().Settings();
}

const RewardedWordModel& GameDataController::GetRewardedWordData() const {
    return Config<RewardedWordConfig>().Settings();
}

}  // namespace qv
