/*
 * Decides whether a minigame is due, keeps the saved record of what was played and pays out coins.
 * It first waits for the scene and then for the minigame screen, and from then on follows the
 * screen's start, cancel and result events. A start writes the record that later answers
 * IsEnableNow and GetNextMinigameData; cancel and results only change its status.
 */
#include "features/minigames/minigames_component.h"

#include "core/events/app_events.h"
#include "core/events/event_names.h"
#include "core/events/i_event_dispatcher.h"
#include "core/features/minigames/i_minigames_launcher_dialog.h"
#include "core/features/minigames/i_minigames_screen_component.h"
#include "core/game_data/i_game_data.h"
#include "core/localization/i_localization_controller.h"
#include "core/online/i_analytics_manager.h"
#include "core/player/i_player_data_controller.h"
#include "core/util/math_util.h"
#include "features/minigames/minigame_rules.h"

namespace qv::minigames {

// --- Finding the screen, which is built after the features are initialised

void MinigamesComponent::Initialize() {
    AwaitScene();
    _eventDispatcher->AddListener(events::kUiDialogShow, this, &MinigamesComponent::OnDialogShow);
}

void MinigamesComponent::AwaitScene() {
    // Drops the subscription of the previous attempt, so repeated calls leave at most one, and
    // none once the scene is there.
    Services::OnUpdated().RemoveAll(this);
    if (_sceneContext) return AwaitScreen();
    Services::OnUpdated().Add(this, &MinigamesComponent::AwaitScene);
}

void MinigamesComponent::AwaitScreen() {
    if (!_sceneContext) return;
    _sceneContext->OnUpdated().RemoveAll(this);
    // The screen registers itself in its AddListeners, which may come later than the scene, so the
    // search is repeated on each scene update until it succeeds.
    if (auto* screen = _sceneContext->Get<IMinigamesScreenComponent>()) {
        screen->OnMinigameStart.Add(this, &MinigamesComponent::OnMinigameStart);
        screen->OnMinigameCanceled.Add(this, &MinigamesComponent::OnMinigameCanceled);
        screen->OnMinigameResults.Add(this, &MinigamesComponent::OnMinigameResults);
    } else {
        _sceneContext->OnUpdated().Add(this, &MinigamesComponent::AwaitScreen);
    }
}

// --- The offer

const MinigamesSettings& MinigamesComponent::Settings() const {
    return Config<MinigamesSettingsConfig>().Settings();
}

bool MinigamesComponent::IsEnableNow() const {
    const MinigamesSettings& settings = Settings();
    if (!settings.isEnable || !_localization || !_gameData || !_playerData) return false;
    if (_localization->Language() != SystemLanguage::English) return false;
    if (_gameData->SharedData().ScreenTrigger() != ScreenTriggerType::LevelComplete) return false;

    // With levelRequired 5 and a delay of 3, offers fall on levels 5, 8 and 11: at player level 7
    // the offer level is 8 and the remainder of 3 by 3 is 0. The sign is tested separately because
    // -3 also leaves 0. The 64-bit subtraction cannot overflow, and the delay must not be zero.
    const std::int64_t sinceFirst = std::int64_t{OfferLevel()} - settings.levelRequired;
    if (sinceFirst < 0 || sinceFirst % settings.LevelsDelay() != 0 || !FindUnplayed()) return false;

    using enum ExecuteStatus;
    // Only a record for this very offer level blocks the offer. Running counts as well, so a
    // minigame cut short by closing the game is not offered again.
    const std::optional<MinigameProgressModel>& last = _storage->currentProgress;
    const bool isUsedUp = last && last->startLevel == OfferLevel() &&
                          (last->status == Running || last->status == Canceled || last->status == Completed);
    return !isUsedUp;
}

const Minigame* MinigamesComponent::GetNextMinigameData() const {
    if (_storage->currentProgress) return FindUnplayed();
    return content->minigames.empty() ? nullptr : &content->minigames.front();
}

// On the level-complete screen the player's level is still the one just finished.
int MinigamesComponent::OfferLevel() const {
    return MathUtil::SaturatingAdd(_playerData->LocalizedLevel(), 1);
}

const Minigame* MinigamesComponent::FindUnplayed() const {
    // Goes by id and not by position: after 3 started minigames it looks for id 4, and gives null
    // if there is none.
    const int id = MathUtil::SaturatingAdd(_storage->gamePlayed, 1);
    const auto found = std::ranges::find(content->minigames, id, &Minigame::minigameId);
    return found == content->minigames.end() ? nullptr : &*found;
}

void MinigamesComponent::OnDialogShow(const DialogEvent& event) {
    if (_analytics && event.SenderAs<IMinigamesLauncherDialog>())
        _analytics->MinigameLaunchDialogShow(GetNextMinigameData());
}

// --- Following the screen

void MinigamesComponent::OnMinigameStart(const Minigame& minigame) {
    if (_analytics) _analytics->MinigameStarted(&minigame);
    _storage->gamePlayed = MathUtil::SaturatingAdd(_storage->gamePlayed, 1);
    // OfferLevel is stored rather than the player's level, since IsEnableNow compares the record
    // with the same value.
    _storage->currentProgress = {minigame.minigameId, OfferLevel(), ExecuteStatus::Running};
    // Saved before the first task is played, so that leaving at any later point still uses the
    // minigame up.
    _storage.Save();
    _activeMinigame = minigame;
}

void MinigamesComponent::OnMinigameCanceled() {
    _activeMinigame.reset();
    SetStatus(ExecuteStatus::Canceled);
}

void MinigamesComponent::OnMinigameResults(const Minigame& minigame,
                                           const std::vector<MinigameTaskResult>& results) {
    if (_analytics) _analytics->MinigameFinished(&minigame, results);
    // Emptied before the checks, so a repeated result event finds nothing active and pays nothing.
    // A cancelled minigame has already been cleared and ends here too.
    const std::optional<Minigame> active = std::exchange(_activeMinigame, std::nullopt);
    if (!active || active->minigameId != minigame.minigameId) return;

    SetStatus(ExecuteStatus::Completed);
    // Silently: the counter catches up when the result dialog flies the coins to it.
    if (const int coins = CoinsEarned(results); coins > 0) _playerData->CollectCoins(coins, true);
}

void MinigamesComponent::SetStatus(ExecuteStatus status) {
    if (_storage->currentProgress) _storage->currentProgress->status = status;
    _storage.Save();
}

}  // namespace qv::minigames
