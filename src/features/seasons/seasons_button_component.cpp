#include "features/seasons/seasons_button_component.h"

#include "core/util/math_util.h"
#include "core/view/text_field_behaviour.h"
#include "engine/scene/node.h"
#include "features/seasons/season_stages.h"

namespace qv::seasons {

void SeasonsButtonComponent::AddListeners() {
    seasonsBtn->ClickAction.Add(this, [this] { Seasons()->ShowSeasonsDialog(); });
    disabledBtn->ClickAction.Add(this, &SeasonsButtonComponent::Shake);
}

void SeasonsButtonComponent::RemoveListeners() {
    seasonsBtn->ClickAction.RemoveAll(this);
    disabledBtn->ClickAction.RemoveAll(this);
}

void SeasonsButtonComponent::TryShow() {
    ISeasonsController* seasons = Seasons();
    // A button that is already shown stops here, which keeps the two subscriptions below from
    // being added twice.
    if (!seasons || !seasons->Settings().isEnable || IsShown()) return;
    if (!IsUnlocked()) {
        disabledBtn->ApplyTextParams(ValueParam(seasons->Settings().levelRequired));
        return disabledBtn->ShowImmediately();
    }
    disabledBtn->HideImmediately();
    if (!RunningSeason(seasons)) return;

    glowVfx->SetActive(seasons->HaveAnyUncollectedReward());
    ShowPoints();
    seasons->OnUpdateProgress.Add(this, &SeasonsButtonComponent::Refresh);
    seasons->OnSeasonFinished.Add(this, &SeasonsButtonComponent::Withdraw);
    container->In();
}

void SeasonsButtonComponent::Hide() {
    disabledBtn->HideImmediately();
    if (!IsShown()) return;
    StopListening();
    container->Out();
}

// Away from home, the level that has just been finished counts.
bool SeasonsButtonComponent::IsUnlocked() const {
    const bool isAtHome = _gameData->SharedData().ScreenTrigger() == ScreenTriggerType::Home;
    // With levelRequired at 10, a stored level of 9 stays 9 at home but counts as 10 on any other
    // screen. Once introduced, the feature stays open whatever the level.
    const int level = MathUtil::SaturatingAdd(_playerData->LocalizedLevel(), isAtHome ? 0 : 1);
    return level >= Seasons()->Settings().levelRequired || Seasons()->IsFeatureIntroduced();
}

void SeasonsButtonComponent::Refresh() {
    if (!RunningSeason(Seasons())) return Withdraw();
    glowVfx->SetActive(!Seasons()->IsFeatureIntroduced() || Seasons()->HaveAnyUncollectedReward());
    ShowPoints();
}

void SeasonsButtonComponent::ShowPoints() {
    const int happiness = _playerData->PlayerData().happiness;
    // ActiveSeason is used unchecked, so a caller must have found a running season first, as
    // TryShow and Refresh do.
    seasonsBtn->ApplyTextParams(ValueParam(Seasons()->ActiveSeason()->NextStageText(happiness)));
}

void SeasonsButtonComponent::Withdraw() {
    StopListening();
    container->Park();
}

void SeasonsButtonComponent::StopListening() {
    Seasons()->OnUpdateProgress.RemoveAll(this);
    Seasons()->OnSeasonFinished.RemoveAll(this);
}

void SeasonsButtonComponent::Shake() {
    // Taps during a shake are ignored, so that punches do not pile up.
    if (!_shake.IsActive()) _shake = tween::PunchPosition(disabledBtn->GetNode(), {-10, 0}, 0.5f);
}

}  // namespace qv::seasons
