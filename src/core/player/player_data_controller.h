/*
 * Keeps the player's saved data and crossword progress behind IPlayerDataController. Two stored
 * records back it: _playerData, and _playerProgress with its entries by language.
 * ResolveCurrentTask turns the active language's entry into the ConcreteCrossword kept in
 * _concreteCrossword, starting a new crossword on the way if the stored one is finished or absent.
 * Word and letter changes go through EditProgress into that same entry, so they show through the
 * pointer in the ConcreteCrossword unless a jump has redirected it.
 */
#pragma once

#include "core/bootstrap/bootstrap_item.h"
#include "core/player/i_player_data_controller.h"
#include "core/player/player_progress.h"
#include "core/records/storage_data_provider.h"

namespace qv {

class IAnalyticsManager;
class IApiService;
class IEventDispatcher;
class IFeatureProvider;
class IGameData;
class ILocalizationController;

// Ready once the game data is, and the current crossword has been chosen. The progress half is in
// player_data_controller_progress.cpp.
class PlayerDataController final : public BootstrapItem<PlayerDataController, IPlayerDataController> {
public:
    PlayerDataController();

    bool IsInitialized() const override { return IsReady(); }

    const qv::PlayerData& PlayerData() const override { return _playerData.Data(); }
    std::vector<ConcreteHint> PlayerHints() const override;
    void CollectCoins(int value, bool isSilent) override;
    void CollectReward(const Reward& reward, bool isSilent) override;
    void CollectReward(const std::vector<Reward>& rewards, bool isSilent) override;
    void TriggerDataChangedEvent() override { PlayerDataChanged.Invoke(); }
    void UpdateHappiness(int value) override;
    bool TryBuy(HintType type) override;
    bool TryUseHint(HintType type) override;
    void UpdateRemotePlayer() override;

    Skin GetActiveSkin() const override;
    Skin GetPreviousSkin() const override;
    void SetSkin(int chapterId) override;

    const qv::ChapterProgress* ChapterProgress() const override;
    // Differs from the crossword's own level, which starts again at 1 in a new chapter.
    int LocalizedLevel() const override { return ActiveEntry().tasksCount; }
    int GetCompleteTasksSum() const override { return _playerProgress->GetTasksCountSum(); }
    // The copy holds pointers, not the progress itself, so it must not outlive this controller.
    std::optional<ConcreteCrossword> GetCurrentTask() const override { return _concreteCrossword; }
    TaskIds GetCurrentTaskIds() const override;
    TaskIds GetNextTaskIds() const override;
    bool NextTaskExists() const override;
    bool NextLevelIsNewChapter() const override;
    void CompleteWord(const Word& word) override;
    void CompleteAdditionalWord(const std::string& word) override;
    void SetLetterOpened(const Letter& letter) override;
    bool TrySetTask(int chapter, int level) override;

private:
    void OnInitializationCompleted() override;
    Routine BecomeReady();

    void Credit(const Reward& reward);
    void SetCoins(int coins);
    void AddHints(HintType type, int amount);

    // Const, yet it hands out a writable entry and may append one, so even a plain query can grow
    // the stored list. It follows activeLanguage, which InitProgress therefore sets before
    // resolving a crossword.
    LocalizedProgress& ActiveEntry() const { return _playerProgress->GetLocalizedProgress(); }
    void InitProgress();
    void OnShowLevelRequest();
    // Empty when the game data has no crossword for the wanted chapter and level; no task is
    // started or replaced then.
    std::optional<ConcreteCrossword> ResolveCurrentTask();
    std::optional<ConcreteCrossword> StartFirstTask();
    std::optional<ConcreteCrossword> StartNextTask();
    std::optional<ConcreteCrossword> ResumeTask();
    // Neither edits nor saves while the active entry has no progress.
    void EditProgress(const std::function<void(qv::ChapterProgress&)>& edit);
    const Crossword* FindCrossword(int chapter, int level) const;
    bool IsLastOfChapter(int chapter, int level) const;

    StorageDataProvider<PlayerDataModel> _playerData;

    // No entry is added once the active one exists, so a ConcreteCrossword can point into it.
    StorageDataProvider<PlayerProgressModel> _playerProgress;
    std::optional<ConcreteCrossword> _concreteCrossword;

    // What the current crossword refers to from a jump until the next request.
    ChapterProgressModel _progressBeforeJump;

    Service<IAnalyticsManager> _analyticsManager;
    Service<IApiService> _apiService;
    Service<IEventDispatcher> _eventDispatcher;
    Service<IFeatureProvider> _featureProvider;
    Service<IGameData> _gameData;
    Service<ILocalizationController> _localizationController;
};

}  // namespace qv
