/*
 * Declares the dialog that joins the daily and the monthly panel. The panels raise events, the
 * dialog checks them against the current month, and the stored handlers do the actual work. The
 * month itself is not stored but fetched through Month() on each use, so an expired one is
 * noticed.
 */
#pragma once

#include "core/features/i_feature_provider.h"
#include "core/features/quests/i_quests_controller.h"
#include "core/online/i_analytics_manager.h"
#include "features/quests/quests_dialogs.h"
#include "features/quests/view/daily_quest_component.h"
#include "features/quests/view/monthly_quest_component.h"
#include "ui/dialogs/dialog_component.h"

namespace qv::quests {

// Shows the active month on two panels, and passes the player's choices to the controller's handlers.
class QuestsDialog final : public DialogComponent, public IQuestsDialog {
public:
    // The number of the sound that BuildQuestsDialog adds, which must therefore be third in the
    // list.
    static constexpr int kClaimSound = 2;

    IQuestsDialog& SetOpenOnMonthlyPanel() override;
    IQuestsDialog& SetSelectActiveQuestHandle(QuestSelectionDelegate handler) override;
    IQuestsDialog& SetCollectQuestRewardHandle(QuestSelectionDelegate handler) override;
    IQuestsDialog& SetCollectMonthlyRewardHandle(OnMonthlyQuestRewardDelegate handler) override;

    CanvasGroup* otherCanvasGroup = nullptr;  // what lies outside the window
    DailyQuestComponent* dailyQuestComponent = nullptr;
    MonthlyQuestComponent* monthlyQuestComponent = nullptr;

private:
    void AddListeners() override;
    void RemoveListeners() override;
    void OnWillShow() override;
    void OnShowBegin() override;
    void OnHideBegin() override;
    void ConfigureCoinsUi() override;
    void CoinsUiSynchState() override;

    IQuestsController* Controller() const;
    std::shared_ptr<const ConcreteMonthlyQuest> Month() const;
    void OpenPanel(bool isDaily);
    void Redraw();
    void OnMonthlyButton();
    void OnQuestsChanged();
    void ClaimQuest(QuestStateComponent& row, const Quest& quest);
    void ClaimPack(const MonthlyQuestReward& pack);

    // These three are cleared when hiding begins, so they must be set again for each showing.
    QuestSelectionDelegate _onGo;
    QuestSelectionDelegate _onClaimQuest;
    OnMonthlyQuestRewardDelegate _onClaimPack;
    // Set by OpenPanel and read by Redraw, so a change in the data keeps the player on the same
    // panel.
    bool _isDailyActive = true;
    bool _forceOpenOnMonthly = false;
    bool _isCollecting = false;  // a quest's coins are in the air

    Service<IFeatureProvider> _featureProvider;
    Service<IAnalyticsManager> _analyticsManager;
};

QuestsDialog& BuildQuestsDialog(Node& root);

}  // namespace qv::quests
