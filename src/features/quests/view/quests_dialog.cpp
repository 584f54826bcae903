/*
 * Shows the active month on a daily or a monthly panel and carries out claims. The controller's
 * handlers arrive through the setters before Show, serve one showing and are dropped in
 * OnHideBegin. OpenPanel chooses the panel and Redraw fills it, also after OnQuestsChanged. While
 * a quest's coins fly, _isCollecting holds back redraws and further quest claims; a pack claim
 * opens the reward dialog instead.
 */
#include "features/quests/view/quests_dialog.h"

namespace qv::quests {

namespace {
constexpr float kFadeTime = 0.25f;
}

// Must come before Show, because OnWillShow reads the flag; it lasts for one showing.
IQuestsDialog& QuestsDialog::SetOpenOnMonthlyPanel() {
    _forceOpenOnMonthly = true;
    return *this;
}

IQuestsDialog& QuestsDialog::SetSelectActiveQuestHandle(QuestSelectionDelegate handler) {
    _onGo = std::move(handler);
    return *this;
}

IQuestsDialog& QuestsDialog::SetCollectQuestRewardHandle(QuestSelectionDelegate handler) {
    _onClaimQuest = std::move(handler);
    return *this;
}

IQuestsDialog& QuestsDialog::SetCollectMonthlyRewardHandle(OnMonthlyQuestRewardDelegate handler) {
    _onClaimPack = std::move(handler);
    return *this;
}

void QuestsDialog::AddListeners() {
    DialogComponent::AddListeners();
    dailyQuestComponent->OnMonthlyBtnClick.Add(this, &QuestsDialog::OnMonthlyButton);
    // On a copy: the handler may hide the dialog, which forgets it.
    dailyQuestComponent->OnQuestButtonEvent.Add(
        this, [this](const Quest& quest) { Call(QuestSelectionDelegate(_onGo), quest); });
    dailyQuestComponent->OnQuestRewardCollectEvent.Add(this, &QuestsDialog::ClaimQuest);
    monthlyQuestComponent->OnDailyBtnClick.Add(this, [this] { OpenPanel(true); });
    monthlyQuestComponent->OnMonthlyQuestRewardCollect.Add(this, &QuestsDialog::ClaimPack);
    if (Controller()) Controller()->OnQuestsChanged.Add(this, &QuestsDialog::OnQuestsChanged);
}

void QuestsDialog::RemoveListeners() {
    DialogComponent::RemoveListeners();
    dailyQuestComponent->OnMonthlyBtnClick.RemoveAll(this);
    dailyQuestComponent->OnQuestButtonEvent.RemoveAll(this);
    dailyQuestComponent->OnQuestRewardCollectEvent.RemoveAll(this);
    monthlyQuestComponent->OnDailyBtnClick.RemoveAll(this);
    monthlyQuestComponent->OnMonthlyQuestRewardCollect.RemoveAll(this);
    if (Controller()) Controller()->OnQuestsChanged.RemoveAll(this);
}

IQuestsController* QuestsDialog::Controller() const {
    return _featureProvider ? _featureProvider->QuestsController() : nullptr;
}

// Null without a controller or a month, and once the month has expired. The shared pointer keeps
// the month alive while a caller works with it, even if a handler changes the active one.
std::shared_ptr<const ConcreteMonthlyQuest> QuestsDialog::Month() const {
    const auto month = Controller() ? Controller()->ActiveProgress() : nullptr;
    return month && !month->IsExpired() ? month : nullptr;
}

// --- Opening and closing

void QuestsDialog::OnWillShow() {
    isShowCanceled = !Month();
    if (isShowCanceled) return;

    _isCollecting = false;
    if (_coinsUi) _coinsUi->Register(this);
    // Goes through OpenPanel, so the first panel is reported to analytics like any later switch.
    OpenPanel(!_forceOpenOnMonthly);
}

void QuestsDialog::OnShowBegin() {
    otherCanvasGroup->SetAlpha(0);
    tween::Fade(*otherCanvasGroup, 1, kFadeTime);
}

void QuestsDialog::OnHideBegin() {
    tween::Fade(*otherCanvasGroup, 0, kFadeTime);
    _forceOpenOnMonthly = false;
    _onGo = _onClaimQuest = nullptr;
    _onClaimPack = nullptr;
    // First, because an earlier handler may open the dialog again.
    OnHideComplete.AddFirst(Listener<>(this, [this] {
        // Run after a handler that reopens the dialog, this would undo the registration OnWillShow
        // had just made.
        if (_coinsUi) _coinsUi->Unregister(this);
    }));
}

void QuestsDialog::ConfigureCoinsUi() {
    CoinsUiSynchState();
    _coinsUi->Show();
}

void QuestsDialog::CoinsUiSynchState() {
    // One above the dialog, so that the coin counter lies over it.
    _coinsUi->SetInteractive(false).SetSortingOrder(SortingOrder() + 1);
}

// --- The panels

void QuestsDialog::OpenPanel(bool isDaily) {
    if (!Month()) return;
    if (_analyticsManager) _analyticsManager->ShowQuestsPenal(isDaily);
    _isDailyActive = isDaily;
    Redraw();
}

void QuestsDialog::Redraw() {
    const auto month = Month();
    if (!month) return;
    dailyQuestComponent->GetNode().SetActive(_isDailyActive);
    monthlyQuestComponent->GetNode().SetActive(!_isDailyActive);
    if (_isDailyActive) {
        dailyQuestComponent->SetProgress(*month);
    } else {
        monthlyQuestComponent->SetProgress(*month);
    }
}

void QuestsDialog::OnMonthlyButton() {
    OpenPanel(false);
    const auto month = Month();
    // Recorded only if the badge was on show and not yet noted, so other taps on the tab write
    // nothing. A month in hand means that Controller() is not null.
    if (month && !month->IsMonthlyQuestsBadgeShown() && dailyQuestComponent->IsMonthlyBadgeShown())
        Controller()->SetMonthlyBadgeShown();
}

void QuestsDialog::OnQuestsChanged() {
    // A redraw during a claim would give the row its claimed look before the coins land.
    if (IsOpened() && !isShowHideRunning && !_isCollecting) Redraw();
}

// --- Claims

void QuestsDialog::ClaimQuest(QuestStateComponent& row, const Quest& quest) {
    if (!Month() || !_onClaimQuest || _isCollecting) return;
    canvasGroup->SetBlocksRaycasts(false);
    // Set before the handler runs, since the claim may raise OnQuestsChanged at once.
    _isCollecting = true;
    _onClaimQuest(quest);
    soundComponent->Play(kClaimSound);

    const Action onLanded = Guard([this, &row] {
        // Midnight may have closed the dialog meanwhile.
        if (!std::exchange(_isCollecting, false) || isShowHideRunning || !IsOpened()) return;
        row.ClaimReward();
        canvasGroup->SetBlocksRaycasts(true);
    });
    // With no coin counter there is no flight to wait for, so the row turns at once.
    if (!_coinsUi) return onLanded();
    _coinsUi->ClaimCoins(quest.coinsReward, row.CoinsPosOnCanvas(), onLanded);
}

void QuestsDialog::ClaimPack(const MonthlyQuestReward& pack) {
    const auto month = Month();
    // Asks the month again at the moment of the tap, as the panel may show an older state.
    if (!month || !month->CanClaim(pack) || !_onClaimPack) return;
    _onClaimPack(pack);

    // The counter catches up when the reward dialog has closed, or right away if there is none.
    const auto countUp = [this] {
        if (_coinsUi) _coinsUi->UpdateCoins();
    };
    auto* reveal = _dialogFactory->GetDialog<IQuestsCollectRewardDialog>();
    if (!reveal) return countUp();
    // Added before Show, so that no closing can be missed.
    reveal->OnHideComplete.Add(this, countUp);
    reveal->Set(pack).Show();
}

}  // namespace qv::quests
