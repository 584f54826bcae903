#pragma once

#include "core/components/base_behaviour.h"
#include "core/dialogs/i_dialog_factory.h"
#include "core/features/i_feature_provider.h"
#include "core/features/quests/concrete_monthly_quest.h"
#include "core/features/quests/i_quests_controller.h"
#include "core/game_data/i_game_data.h"
#include "core/online/i_analytics_manager.h"
#include "core/player/i_player_data_controller.h"
#include "core/records/storage_data_provider.h"
#include "core/registry/services.h"
#include "core/time/i_time_controller.h"
#include "features/quests/quests_dialogs.h"
#include "features/quests/rules/quest_counters.h"
#include "features/quests/rules/quests_data.h"

namespace qv::quests {

// The daily quests and their monthly packs. Its jobs are in three files: the calendar in
// quests_rollover.cpp, the counting in quests_counting.cpp, the dialog and the claims here.
class QuestsComponent final : public BaseBehaviour, public IInitializable, public IQuestsController {
public:
    using Data = QuestsData;

    // The same content serves every month; by default it is the shipped one.
    QuestsComponent();
    explicit QuestsComponent(MonthlyQuests content) : _content(std::move(content)) {}

    void Initialize() override;

    const QuestsSettings& Settings() const override;
    std::shared_ptr<const ConcreteMonthlyQuest> ActiveProgress() const override;
    void ShowQuestsDialog(Action onHideComplete = nullptr) override;
    void TryAutoShowQuestsDialog(Action onFail, Action onHideComplete) override;
    void SetMonthlyBadgeShown() override;

private:
    Routine StartUp();
    void OnDayChanged();
    Routine RunUpdates();
    Routine CloseDialog();
    Routine UpdateQuestsProgress();
    void Adopt(Data data);
    void SaveWithEvent();

    void ListenToPlayer();
    void InitQuests();
    QuestProgress* FindToday(QuestId id) const;
    void Count(QuestId id, int increment);
    void SendAnalyticsOnQuestComplete(QuestId id);
    void AddDebugCommand() override;
    void RemoveDebugCommand() override;
    void CompleteForTesters(QuestId id);

    void Open(IQuestsDialog& dialog, Action onHideComplete);
    void OnQuestSelectionHandler(const Quest& quest);
    void StartLevelFor(const Quest& quest);
    void OnCollectQuestRewardHandle(const Quest& quest);
    void OnCollectMonthlyRewardHandle(const MonthlyQuestReward& pack);

    const MonthlyQuests _content;
    StorageDataProvider<Data> _data;
    QuestCounters _counters;
    // Null while idle, during a rollover and on a day without quests. Otherwise today's progress exists.
    std::shared_ptr<ConcreteMonthlyQuestModel> _activeProgress;
    RoutineHandle _updates;
    bool _isDayChanged = false;  // and its update has not begun

    Service<ITimeController> _timeController;
    Service<IPlayerDataController> _playerDataController;
    Service<IFeatureProvider> _featureProvider;
    Service<IDialogFactory> _dialogFactory;
    Service<IAnalyticsManager> _analyticsManager;
    Service<IGameData> _gameData;
};

}  // namespace qv::quests
