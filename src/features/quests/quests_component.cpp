/*
 * Connects the quests' progress with the dialog and with the rest of the game. It opens the dialog
 * with three handlers: one leads from a chosen quest to a level, the wheel or a video, and the
 * other two pay claims. A claim is checked against the stored progress, marked, paid and then
 * saved with an event. The active month is given out only from the required level on.
 */
#include "features/quests/quests_component.h"

#include "core/ads/ads_dialogs.h"
#include "core/features/notices/notice_dialogs.h"
#include "core/features/wonder_wheel/wonder_wheel_dialogs.h"
#include "core/market/i_market_manager.h"
#include "core/util/collection_util.h"
#include "features/quests/rules/quests_config.h"

namespace qv::quests {

QuestsComponent::QuestsComponent() : QuestsComponent(Config<QuestsConfig>().Settings()) {}

const QuestsSettings& QuestsComponent::Settings() const {
    return Config<QuestsSettingsConfig>().Settings();
}

std::shared_ptr<const ConcreteMonthlyQuest> QuestsComponent::ActiveProgress() const {
    if (!_activeProgress) return nullptr;
    const bool isLevelComplete = _gameData->SharedData().ScreenTrigger() == ScreenTriggerType::LevelComplete;
    // On the level-complete trigger the level just finished counts as passed. With levelRequired
    // 10, a player at level 9 gets null elsewhere but the month here.
    const int level =
        MathUtil::SaturatingAdd(_playerDataController->LocalizedLevel(), isLevelComplete ? 1 : 0);
    return level >= Settings().levelRequired ? _activeProgress : nullptr;
}

void QuestsComponent::SetMonthlyBadgeShown() {
    // The month is told if there is one, but the saved flag is set either way.
    if (_activeProgress) _activeProgress->SetMonthlyBadgeShown();
    _data->isMonthlyBadgeShown = true;
    _data.Save();
}

// --- The dialog

void QuestsComponent::ShowQuestsDialog(Action onHideComplete) {
    auto* dialog = _dialogFactory->GetDialog<IQuestsDialog>();
    if (!dialog) return Call(onHideComplete);
    Open(*dialog, std::move(onHideComplete));
}

// Opens by itself only when a monthly reward waits to be collected. Either onFail is called at
// once or onHideComplete is left for the dialog's end, so a caller gets one of the two and not
// both.
void QuestsComponent::TryAutoShowQuestsDialog(Action onFail, Action onHideComplete) {
    const auto month = ActiveProgress();
    if (!month || !month->HaveUncollectedMonthlyRewards()) return Call(onFail);
    auto* dialog = _dialogFactory->GetDialog<IQuestsDialog>();
    if (!dialog) return Call(onFail);
    Open(dialog->SetOpenOnMonthlyPanel(), std::move(onHideComplete));
}

void QuestsComponent::Open(IQuestsDialog& dialog, Action onHideComplete) {
    // An empty action is left out, so the signal holds only handlers that can be called.
    if (onHideComplete) dialog.OnHideComplete.Add(std::move(onHideComplete));
    dialog.SetSelectActiveQuestHandle(Guard([this](const Quest& quest) { OnQuestSelectionHandler(quest); }))
        .SetCollectQuestRewardHandle(Guard([this](const Quest& quest) { OnCollectQuestRewardHandle(quest); }))
        .SetCollectMonthlyRewardHandle(
            Guard([this](const MonthlyQuestReward& pack) { OnCollectMonthlyRewardHandle(pack); }))
        .Show();
}

// Intents other than these three do nothing, and so does a choice without an active month. A
// missing dialog or service also ends the choice quietly.
void QuestsComponent::OnQuestSelectionHandler(const Quest& quest) {
    if (!_activeProgress) return;
    if (quest.questIntent == QuestIntent::StartLevel) {
        StartLevelFor(quest);
    } else if (quest.questIntent == QuestIntent::WonderWheel) {
        // Past the wheel's own conditions, so that the quest can always be done.
        IWonderWheelController* wheel = _featureProvider->WonderWheelController();
        auto* dialog = _dialogFactory->GetDialog<IWonderWheelDialog>();
        if (wheel && dialog) dialog->Set(*wheel).Show();
    } else if (quest.questIntent == QuestIntent::RewardedVideo) {
        const IMarketManager* market = Services::Get<IMarketManager>();
        auto* dialog = _dialogFactory->GetDialog<IRewardedVideoDialog>();
        if (market && dialog)
            dialog->Set(market->Settings().goldForRewardedVideo, AdsPlacementType::RVOnQuests)->Show();
    }
}

void QuestsComponent::StartLevelFor(const Quest& quest) {
    const HintData* flower = FindHintData(_gameData->HintData(), HintType::Flower);
    // Quest15 depends on the flower hint. If the hint needs level 20 and the player is at 15, a
    // notice names level 20 and the quests dialog stays open. Without data for the hint the level
    // starts as for other quests.
    if (quest.questId == QuestId::Quest15 && flower &&
        _playerDataController->LocalizedLevel() < flower->levelRequired) {
        if (auto* notice = _dialogFactory->GetDialog<IFlowerUnavailableDialog>())
            notice->SetCondition(flower->levelRequired).Show();
    } else if (auto* dialog = _dialogFactory->GetDialog<IQuestsDialog>()) {
        // The level is asked for only after the dialog has gone, so the handler is added before
        // Hide.
        dialog->OnHideComplete.Add(this, [this] { OnStartLevelIntent.Invoke(); });
        dialog->Hide();
    }
}

// --- Claims. They pay silently, because the dialog counts the coins up.

void QuestsComponent::OnCollectQuestRewardHandle(const Quest& quest) {
    // The progress is looked up by id rather than taken from the dialog, so the check runs on the
    // component's own record.
    QuestProgress* progress = FindToday(quest.questId);
    if (!progress || !progress->CanClaim()) return;

    // Marked before the coins are paid, and saved after both, so the save holds the claim together
    // with its payment.
    progress->isClaimed = true;
    _playerDataController->CollectCoins(quest.coinsReward, true);
    if (_analyticsManager) _analyticsManager->ClaimQuestDailyReward(quest.questId);
    SaveWithEvent();
}

void QuestsComponent::OnCollectMonthlyRewardHandle(const MonthlyQuestReward& pack) {
    if (!_activeProgress || !_activeProgress->CanClaim(pack)) return;

    // The lookup is not checked for null, so a pack that CanClaim accepts must have its record in
    // rewardsProgress.
    CollectionUtil::FindBy(_data->rewardsProgress, &QuestRewardProgress::id, pack.id)->isClaimed = true;
    _playerDataController->CollectReward(pack.rewards, true);
    SaveWithEvent();
    if (_analyticsManager) _analyticsManager->ClaimQuestMonthlyReward(pack.id);
}

}  // namespace qv::quests
