/*
 * Runs the tooltips that introduce a feature's button and then lead into the feature itself. A tap
 * on the lit copy hides the tooltip; once it has hidden, the base class asks OpenFeature for the
 * feature's dialog and passes Finish along as the callback for its closing. The subclasses fill
 * the copy with live data before it shows and choose the controller to open. Any provider or
 * controller may be absent, so each lookup is checked.
 */
#include "ui/tooltips/feature_button_tooltips.h"

#include "core/features/leaderboard/i_leaderboard_controller.h"
#include "core/features/quests/concrete_monthly_quest.h"
#include "core/features/quests/i_quests_controller.h"
#include "core/features/seasons/i_seasons_controller.h"
#include "core/features/wonder_wheel/i_wonder_wheel_controller.h"
#include "core/player/i_player_data_controller.h"

namespace qv {

void FeatureButtonTooltipDialog::AddListeners() {
    FeatureTooltipDialog::AddListeners();
    // The tap just hides the tooltip. The feature opens from the hide handler, so closing by
    // another way leads there too.
    featureBtn->ClickAction.Add(this, [this] { Hide(); });
}

void FeatureButtonTooltipDialog::RemoveListeners() {
    FeatureTooltipDialog::RemoveListeners();
    featureBtn->ClickAction.RemoveAll(this);
}

void FeatureButtonTooltipDialog::OnTooltipHideComplete() {
    const IFeatureProvider* features = _featureProvider;
    // Finish must follow on both paths: through the callback when a dialog opened, or here when
    // there is no provider or OpenFeature returned false. An override therefore returns true only
    // if it has passed onClosed on.
    if (!features || !OpenFeature(*features, Guard([this] { Finish(); }))) Finish();
}

void WonderWheelButtonTooltipDialog::OnWillShow() {
    FeatureButtonTooltipDialog::OnWillShow();
    const IWonderWheelController* wheel =
        _featureProvider ? _featureProvider->WonderWheelController() : nullptr;
    // Without a wheel the copy shows 0 spins and the warning view. Both views hang on this one
    // flag, so exactly one of them is active.
    const bool isUnlocked = wheel && wheel->IsWinCondition();
    spinAmountTf->Apply(ValueParam(wheel ? wheel->SpinsLeft() : 0));
    spinView->SetActive(isUnlocked);
    warningView->SetActive(!isUnlocked);
}

bool WonderWheelButtonTooltipDialog::OpenFeature(const IFeatureProvider& features, Action onClosed) {
    IWonderWheelController* wheel = features.WonderWheelController();
    // The callback is moved away only when there is a controller to take it; otherwise the false
    // result makes the caller finish.
    if (wheel) wheel->ShowWonderWheelDialog(std::move(onClosed));
    return wheel != nullptr;
}

bool LeaderboardButtonTooltipDialog::OpenFeature(const IFeatureProvider& features, Action onClosed) {
    ILeaderboardController* leaderboard = features.LeaderboardController();
    if (leaderboard) leaderboard->ShowLeaderboardDialogAfterTooltip(std::move(onClosed));
    return leaderboard != nullptr;
}

void SeasonButtonTooltipDialog::OnWillShow() {
    FeatureButtonTooltipDialog::OnWillShow();
    const ISeasonsController* seasons = _featureProvider ? _featureProvider->SeasonsController() : nullptr;
    const ConcreteSeason* season = seasons ? seasons->ActiveSeason() : nullptr;
    const IPlayerDataController* player = Services::Get<IPlayerDataController>();
    // Without a season or player data there is no text to show, so the copy is hidden. The base
    // call has already hooked up the end of the tooltip, so it can still finish.
    if (!season || !player) return featureBtn->HideImmediately();
    featureBtn->ApplyTextParams(ValueParam(season->NextStageText(player->PlayerData().happiness)));
    // Undoes the hiding above, in case an earlier opening had no season.
    featureBtn->ShowImmediately();
}

bool SeasonButtonTooltipDialog::OpenFeature(const IFeatureProvider& features, Action onClosed) {
    ISeasonsController* seasons = features.SeasonsController();
    if (seasons) seasons->ShowSeasonsDialog(std::move(onClosed));
    return seasons != nullptr;
}

void QuestsIntroTooltipDialog::OnWillShow() {
    FeatureButtonTooltipDialog::OnWillShow();
    const IQuestsController* quests = _featureProvider ? _featureProvider->QuestsController() : nullptr;
    const auto progress = quests ? quests->ActiveProgress() : nullptr;
    const DailyQuestsProgress* today = progress ? progress->GetDailyProgress() : nullptr;
    // With no daily progress the text is cleared, so no stale day stays on the copy.
    todayTf->Apply(today ? ValueParam(today->day) : ValueParam(""));

    // This needs the overall progress but not today's, so the badge can be lit while the day is
    // blank. Badge and effect share the flag and stay in step.
    const bool hasRewards = progress && progress->CanShowIconBadge();
    badgeObj->SetActive(hasRewards);
    vfxObj->SetActive(hasRewards);
}

bool QuestsIntroTooltipDialog::OpenFeature(const IFeatureProvider& features, Action onClosed) {
    IQuestsController* quests = features.QuestsController();
    if (quests) quests->ShowQuestsDialog(std::move(onClosed));
    return quests != nullptr;
}

}  // namespace qv
