/*
 * Applies changes to the player's coins, hints, happiness and skin, all kept in one stored record,
 * and tells listeners. Collected rewards, single or listed, pass through Credit, which hands them
 * to SetCoins or AddHints; buying a hint uses the same two. The coin, hint and happiness signals
 * carry the new value and the one before it, so the old value is taken before the record changes.
 */
#include "core/player/player_data_controller.h"

#include "core/bootstrap/startup_wait.h"
#include "core/events/i_event_dispatcher.h"
#include "core/game_data/i_game_data.h"
#include "core/online/i_analytics_manager.h"
#include "core/online/i_api_service.h"
#include "core/player/player_configs.h"
#include "core/util/math_util.h"

namespace qv {

PlayerDataController::PlayerDataController()
    : _playerData([] { return Config<PlayerDataConfig>().Settings(); }) {}

void PlayerDataController::OnInitializationCompleted() {
    // First in line, so that the launcher hears the request with the next crossword already chosen.
    _eventDispatcher->AddListener(events::kGameShowLevelRequest, this,
                                  &PlayerDataController::OnShowLevelRequest, true);
    StartRoutine(BecomeReady(), FailStartUp);
}

Routine PlayerDataController::BecomeReady() {
    // Readiness is set last, so whoever waits for it finds the progress already prepared.
    co_await WaitForStartUp("IGameData", [this] { return _gameData->IsInitialized(); });
    InitProgress();
    // Sign-in may never happen, so start-up does not wait for it. Guard is there because the
    // action captures this object and may run much later.
    if (_apiService) _apiService->DoOnInitialized(Guard([this] { UpdateRemotePlayer(); }));
    SetReady();
}

// Joins each stock with its terms by kind, in stock order. A stock whose kind has no terms is left
// out; one that is down to 0 is still listed.
std::vector<ConcreteHint> PlayerDataController::PlayerHints() const {
    std::vector<ConcreteHint> hints;
    for (const Hint& hint : _playerData->hints) {
        for (const HintData& data : _gameData->HintData()) {
            if (data.type == hint.type) hints.push_back({hint, data});
        }
    }
    return hints;
}

void PlayerDataController::CollectCoins(int value, bool isSilent) {
    CollectReward(Reward{RewardType::Coins, value}, isSilent);
}

void PlayerDataController::CollectReward(const Reward& reward, bool isSilent) {
    CollectReward(std::vector{reward}, isSilent);
}

void PlayerDataController::CollectReward(const std::vector<Reward>& rewards, bool isSilent) {
    _playerData.Save();
    // Over a copy: a listener may change the list that the caller gave.
    for (const Reward& reward : std::vector(rewards)) Credit(reward);
    // Silence holds back this signal alone: the coin and hint signals have already gone out from
    // Credit.
    if (!isSilent) PlayerDataChanged.Invoke();
}

void PlayerDataController::Credit(const Reward& reward) {
    switch (reward.type) {
        case RewardType::Coins:
            // Stops at the limit of int: 2147483000 coins plus 1000 give 2147483647.
            return SetCoins(MathUtil::SaturatingAdd(_playerData->coins, reward.amount));
        case RewardType::RandomLetterHint:
            return AddHints(HintType::RandomLetter, reward.amount);
        case RewardType::FlowerHint:
            return AddHints(HintType::Flower, reward.amount);
        case RewardType::MagnifierHint:
            return AddHints(HintType::Magnifier, reward.amount);
        // Changes nothing in the wallet.
        case RewardType::NoAds:
            return;
    }
}

void PlayerDataController::SetCoins(int coins) {
    // The new total is stored before the signal, so a listener that reads the wallet sees it.
    const int previous = std::exchange(_playerData->coins, coins);
    OnCoinsChanged.Invoke(coins, previous);
}

void PlayerDataController::AddHints(HintType type, int amount) {
    const int previous = _playerData->HintAmount(type);
    _playerData->CollectHint({type, amount});
    // A kind without an entry counts as 0 before, so a first gift of 3 reports 3 and 0.
    OnHintsChanged.Invoke({type, _playerData->HintAmount(type)}, previous);
}

void PlayerDataController::UpdateHappiness(int value) {
    const int previous = std::exchange(_playerData->happiness, value);
    _playerData.Save();
    OnHappinessChanged.Invoke(value, previous);
}

bool PlayerDataController::TryBuy(HintType type) {
    const HintData* terms = FindHintData(_gameData->HintData(), type);
    const int cost = terms ? terms->cost : 0;
    // Coins equal to the cost are enough: at a cost of 50, 50 coins buy and 49 do not. A refusal
    // leaves the wallet as it was.
    if (_playerData->coins < cost) {
        if (_analyticsManager) _analyticsManager->BuyHintFailed(LocalizedLevel(), type);
        return false;
    }
    _playerData.Save();
    // Coins go first, so a listener to OnCoinsChanged still sees the old hint stock.
    // PlayerDataChanged waits until both are done.
    SetCoins(MathUtil::SaturatingSubtract(_playerData->coins, cost));
    AddHints(type, 1);
    PlayerDataChanged.Invoke();
    return true;
}

bool PlayerDataController::TryUseHint(HintType type) {
    const int previous = _playerData->HintAmount(type);
    if (!_playerData->TryUseHint(type)) return false;
    _playerData.Save();
    OnHintsChanged.Invoke({type, _playerData->HintAmount(type)}, previous);
    PlayerDataChanged.Invoke();
    if (_analyticsManager) _analyticsManager->UseHint(LocalizedLevel(), type);
    return true;
}

void PlayerDataController::UpdateRemotePlayer() {
    if (_apiService) _apiService->UpdatePlayer(_playerData->coins, _playerData->happiness);
}

Skin PlayerDataController::GetActiveSkin() const {
    return _gameData->GetChapterSkin(_playerData->skinId);
}

Skin PlayerDataController::GetPreviousSkin() const {
    // The chapter before the shown one, not the skin worn last: with skinId 5 it asks for chapter
    // 4, even after a jump from 2.
    return _gameData->GetChapterSkin(MathUtil::SaturatingSubtract(_playerData->skinId, 1));
}

void PlayerDataController::SetSkin(int chapterId) {
    _playerData->SetSkin(chapterId);
    _playerData.Save();
    // The skin is read back from the record because the model stores any id below 2 as 1.
    SkinChanged.Invoke(GetActiveSkin());
}

}  // namespace qv
