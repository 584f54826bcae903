/*
 * Keeps the player's season record and pays out its rewards. Initialize sets up the record and
 * lets the calendar choose the season; from then on a change of screen marks reached stages, and
 * the dialog calls ClaimReward for the payment. Progress is written to _storage first and
 * announced through OnUpdateProgress afterwards, so views redraw from saved state. The methods
 * that touch progress begin by asking for a running season and do nothing without one.
 */
#include "features/seasons/seasons_component.h"

#include "core/events/event_names.h"
#include "core/util/collection_util.h"
#include "core/util/math_util.h"
#include "engine/base/log.h"
#include "features/seasons/season_dialogs.h"
#include "features/seasons/season_stages.h"

namespace qv::seasons {

namespace {

struct SeasonsSkinConfig : SetupConfig<std::vector<SeasonSkin>> {
    SeasonsSkinConfig() : SetupConfig("season_skins") {}
};

}  // namespace

// The skins are read as the feature is made, so that a broken file stops start-up.
SeasonsComponent::SeasonsComponent() : _skins(&Config<SeasonsSkinConfig>().Settings()) {}

// The set-up comes first, because the validation may start the first season, and StartSeason reads
// what the set-up noted. The day listener is not part of SetListening: it has to stay through the
// pause to notice the restart.
void SeasonsComponent::Initialize() {
    SetUpOnce();
    _timeController->OnDayChanged.Add(this, &SeasonsComponent::TryValidateProgress);
    TryValidateProgress(_timeController->ActualTime());
}

// Needs a record in _storage->progress, which is dereferenced unchecked; callers start or look up
// the season first.
void SeasonsComponent::SetActiveSeason(const Season& season) {
    _activeSeason.emplace(ConcreteSeason{season, *_storage->progress, SkinOf(SeasonNumber())});
}

SeasonSkin SeasonsComponent::SkinOf(int seasonNumber) const {
    // The number is raised to at least 1 before the lookup. If no skin is found, a default one is
    // used.
    const SeasonSkin* skin = CollectionUtil::GetLoopedNext(*_skins, std::max(seasonNumber, 1));
    return skin ? *skin : SeasonSkin{};
}

void SeasonsComponent::SetListening(bool isListening) {
    // A repeated call with the same value ends here, so RunSeason and FinishSeason may call it
    // each day without doubling the listeners.
    if (std::exchange(_isListening, isListening) == isListening) return;
    if (isListening) {
        _eventDispatcher->AddListener(events::kGameScreenTriggerChanged, this,
                                      &SeasonsComponent::OnScreenChanged);
        _timeController->OnTimeChanged.Add(this, &SeasonsComponent::OnTimeChanged);
    } else {
        _eventDispatcher->RemoveListener(events::kGameScreenTriggerChanged, this,
                                         &SeasonsComponent::OnScreenChanged);
        _timeController->OnTimeChanged.Remove(this, &SeasonsComponent::OnTimeChanged);
    }
}

void SeasonsComponent::SaveAndAnnounce() {
    _storage.Save();
    OnUpdateProgress.Invoke();
}

// --- Stages and rewards

void SeasonsComponent::OnScreenChanged(const ScreenTriggerEvent& event) {
    using enum ScreenTriggerType;
    if (event.screenTrigger == Home || event.screenTrigger == LevelComplete) UpdateReachProgressStage();
}

// Strictly in order: a cheap stage waits for a dearer one that is listed before it.
void SeasonsComponent::UpdateReachProgressStage() {
    const ConcreteSeason* season = RunningSeason(this);
    if (!season) return;
    bool isChanged = false;
    // For stages that need 10, 30 and 20 points, 25 points reach the first and stop at the second,
    // so the third waits as well. Each turn marks one stage, which is what moves the search on and
    // ends the loop.
    while (const std::optional<int> next = FirstStageToReach(*season)) {
        if (season->season.stages[*next].pointsRequired > season->Points(Happiness())) break;
        // One index serves both lists, as StartSeason adds an entry for each stage in the same
        // order.
        _storage->progress->stageProgress[*next].isReached = true;
        isChanged = true;
    }
    // One save and one notice cover all the stages reached in this call.
    if (isChanged) SaveAndAnnounce();
}

bool SeasonsComponent::HaveAnyUncollectedReward() const {
    const ConcreteSeason* season = RunningSeason(this);
    return season && FirstStageToClaim(*season);
}

bool SeasonsComponent::ClaimReward(int stageId, bool isFree) {
    const ConcreteSeason* season = RunningSeason(this);
    if (!season) return false;
    if (_analytics) _analytics->SeasonsRewardCollected(stageId);

    SeasonProgress& progress = *_storage->progress;
    const auto* stage = CollectionUtil::FindBy(season->season.stages, &SeasonsStage::stageId, stageId);
    auto* entry = CollectionUtil::FindBy(progress.stageProgress, &SeasonStageProgress::stage, stageId);
    // An unknown stage, a missing entry or a reward that cannot be claimed ends here, before
    // anything is marked or paid.
    if (!stage || !entry || !CanClaim(*entry, isFree, progress.isPremium)) return false;

    // Marked first, so that an error in a listener of the wallet cannot leave it to be paid again.
    (isFree ? entry->isFreeRewardCollected : entry->isGoldenRewardCollected) = true;
    _storage.Save();
    _playerData->CollectReward((isFree ? stage->freePass : stage->goldenPass).rewards, true);
    if (_coinsUi) _coinsUi->SetCoins(_playerData->PlayerData().coins);
    // Announced only after the payment, so that listeners find both the mark and the new balance.
    // This is why SaveAndAnnounce is not used here.
    OnUpdateProgress.Invoke();
    return true;
}

bool SeasonsComponent::TryTakeGoldenPass() {
    const ConcreteSeason* season = RunningSeason(this);
    // False tells the caller that the pass was not used: there is no running season, or it already
    // has one.
    if (!season || season->progress.isPremium) return false;
    _storage->progress->isPremium = true;
    // The store must hear that it was taken whatever a listener does, or the next season would get it too.
    log::Catching("SeasonsComponent.TryTakeGoldenPass", [this] { SaveAndAnnounce(); });
    return true;
}

// --- The dialog

void SeasonsComponent::ShowSeasonsDialog(Action onComplete) {
    auto* dialog = RunningSeason(this) ? _dialogFactory->GetDialog<ISeasonsDialog>() : nullptr;
    // The callback still runs when nothing can be shown, so a caller that waits for the dialog to
    // close is not left hanging.
    if (!dialog) return Call(onComplete);

    if (_analytics) _analytics->SeasonsDialogShown(HaveAnyUncollectedReward());
    if (!IsFeatureIntroduced()) {
        // The feature counts as introduced once the dialog has finished opening, not when it is
        // asked for.
        dialog->OnShowComplete.Add(this, [this] {
            _storage->isIntroduced = true;
            SaveAndAnnounce();
        });
    }
    dialog->OnHideComplete.Add(this, std::move(onComplete));
    dialog->Show();
}

void SeasonsComponent::TryAutoShowSeasonsDialog(Action onFail, Action onComplete) {
    const bool isAfterLevel = _gameData->SharedData().ScreenTrigger() == ScreenTriggerType::LevelComplete;
    const int level = MathUtil::SaturatingAdd(_playerData->LocalizedLevel(), isAfterLevel ? 1 : 0);
    // Only the exact level will do: with levelRequired at 10, that is a stored 9 right after a
    // level, or a stored 10 elsewhere. Once past it, the dialog no longer opens by itself. If it
    // is the right moment but no season runs, onComplete is called and not onFail.
    if (level != Settings().levelRequired || IsFeatureIntroduced()) return Call(onFail);
    ShowSeasonsDialog(std::move(onComplete));
}

}  // namespace qv::seasons
