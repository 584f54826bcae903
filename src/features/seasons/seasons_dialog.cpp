/*
 * Fills the season dialog and keeps it current while it is open. OnWillShow cancels the opening
 * when no season runs; otherwise it draws, scrolls, starts the countdown and subscribes to the
 * controller, and OnHideBegin ends those subscriptions. A tap on a reward goes through Claim to
 * the controller, whose notice comes back to UpdateContent, so the rows are redrawn from the
 * record and not by the tap.
 */
#include "features/seasons/seasons_dialog.h"

#include <fmt/format.h>

#include "core/dialogs/i_dialog_factory.h"
#include "core/tooltips/i_tooltip_controller.h"
#include "core/tooltips/tooltip_dialogs.h"
#include "core/util/collection_util.h"
#include "features/seasons/golden_pass_offer_dialog.h"
#include "features/seasons/season_stages.h"

namespace qv::seasons {

void SeasonsDialog::AddListeners() {
    FadingDialog::AddListeners();
    infoBtn->ClickAction.Add(this, &SeasonsDialog::OnInfoButton);
    goldenPassBtn->ClickAction.Add(this, [] { BuyGoldenPass(PurchasePlacement::Seasons); });
    // Registered under timeLeft and not under this, so RemoveListeners has to name timeLeft too.
    timerComponent->OnTic.Add(timeLeft, &TimeLeftLabel::Set);
    timerComponent->OnFinished.Add(this, &SeasonsDialog::Hide);
}

void SeasonsDialog::RemoveListeners() {
    FadingDialog::RemoveListeners();
    infoBtn->ClickAction.RemoveAll(this);
    goldenPassBtn->ClickAction.RemoveAll(this);
    timerComponent->OnTic.RemoveAll(timeLeft);
    timerComponent->OnFinished.RemoveAll(this);
}

// --- Opening and closing

void SeasonsDialog::OnWillShow() {
    ISeasonsController* seasons = Seasons();
    const ConcreteSeason* season = RunningSeason(seasons);
    isShowCanceled = !season;
    if (isShowCanceled) return;

    // The content comes before the scrolling, because it creates the rows that are scrolled to.
    UpdateContent();
    ScrollToNextReward(*season);
    titleTf->Apply(ValueParam(seasons->SeasonNumber()));
    timerComponent->Run(seasons->SeasonLeftTime());

    seasons->OnUpdateProgress.Add(this, &SeasonsDialog::UpdateContent);
    seasons->OnSeasonFinished.Add(this, &SeasonsDialog::Hide);
    seasons->OnTimeLeftChanged.Add(timeLeft, &TimeLeftLabel::Set);
    // A dialog cannot hide while it opens, which is when midnight may come.
    OnShowComplete.Add(this, [this] {
        // Covers a season that ran out during the opening, when the Hide called by the timer or
        // the controller had no effect.
        if (Seasons()->SeasonLeftTime() == TimeSpan::Zero()) Hide();
    });
}

Routine SeasonsDialog::ShowAnimation() {
    co_await FadingDialog::ShowAnimation();
    // Looked up again after the wait, as the season may have ended during the animation. The tour
    // goes first, and the golden pass is offered only if no tour started and the player lacks the
    // pass.
    const ConcreteSeason* season = RunningSeason(Seasons());
    if (season && !TryShowTooltip() && !season->progress.isPremium) ShowGoldenPassOfferDialog();
}

void SeasonsDialog::OnHideBegin() {
    // Ends what OnWillShow began. Subscriptions left in place would be doubled at the next
    // opening.
    timerComponent->Drop();
    Seasons()->OnUpdateProgress.RemoveAll(this);
    Seasons()->OnSeasonFinished.RemoveAll(this);
    Seasons()->OnTimeLeftChanged.RemoveAll(timeLeft);
}

// The tour ends on the first reward, and claims it.
bool SeasonsDialog::TryShowTooltip() {
    ITooltipController* tooltips = _features->TooltipController();
    ISeasonInfoTooltipDialog* tooltip = tooltips ? tooltips->CheckSeasonsInfoTooltip() : nullptr;
    // The tour ends by claiming the free reward of the first row, so it starts only when that
    // reward can be claimed.
    if (!tooltip || _rows.empty() || !_rows.front()->CanClaim(true)) return false;

    SeasonStateComponent* first = _rows.front();
    // The claim runs after the tour has closed, perhaps much later; it goes through the row's
    // Guard because it holds a plain pointer to the row.
    tooltip->SetPoints(_pointsText)
        .AppendToHideComplete(first->Guard([first] { first->ForceClaim(true); }))
        .ShowTooltip();
    return true;
}

// --- Content

void SeasonsDialog::UpdateContent() {
    const ConcreteSeason* season = RunningSeason(Seasons());
    // A notice can arrive when the season no longer runs; the last drawing then stays.
    if (!season) return;
    for (Image* image : mainSkinImages) image->SetColor(season->seasonSkin.color01);
    for (Image* image : secondarySkinImages) image->SetColor(season->seasonSkin.color02);

    const int points = season->Points(_playerData->PlayerData().happiness);
    // Rows are rebuilt only when the number of stages differs. Otherwise the same ones are filled
    // again, which keeps their pointers valid.
    if (std::ssize(_rows) != StageCount(*season)) MakeRows(StageCount(*season));
    for (int i = 0; i < std::ssize(_rows); ++i) _rows[i]->Set(*season, i, points);

    const int goal = season->NextStagePoints();
    _pointsText = fmt::format("{}/{}", points, goal);
    pointsTf->Apply(ValueParam(_pointsText));
    // With 30 points and a goal of 50 the bar is filled to 0.6. A goal of 0 shows a full bar and
    // avoids dividing by zero.
    pointsBar->SetFillAmount(goal > 0 ? static_cast<float>(points) / static_cast<float>(goal) : 1);

    const bool isPremium = season->progress.isPremium;
    goldenPassBtn->GetNode().SetActive(!isPremium);
    freePassActiveObj->SetActive(!isPremium);
    goldenPassActiveObj->SetActive(isPremium);
    timeLeft->Set(Seasons()->SeasonLeftTime());
}

void SeasonsDialog::MakeRows(int count) {
    // The pointers go first, as the rows they lead to are destroyed on the next line.
    _rows.clear();
    scrollRect->Content().DestroyChildren();
    for (int i = 0; i < count; ++i) {
        // The first row wins over the last, so a single stage gets the first layout, which carries
        // the tour's anchor.
        const auto& build = i == 0           ? seasonStateFirstPref
                            : i == count - 1 ? seasonStateLastPref
                                             : seasonStatePref;
        SeasonStateComponent& row = scrollRect->Content().Instantiate(fmt::format("Stage{}", i + 1), build);
        row.OnClaim.Add(this, &SeasonsDialog::Claim);
        row.OnGoldenPassWanted.Add(this, &SeasonsDialog::ShowGoldenPassOfferDialog);
        _rows.push_back(&row);
    }
}

// Leaves one row above it in view.
void SeasonsDialog::ScrollToNextReward(const ConcreteSeason& season) {
    // A reward waiting to be claimed comes before the next stage to reach. With neither, the
    // offset is left as it is. Row 4, counted from 0, gives an offset of three rows.
    std::optional<int> row = FirstStageToClaim(season);
    if (!row) row = FirstStageToReach(season);
    if (row) scrollRect->SetOffset(SeasonStateComponent::kHeight * static_cast<float>(*row - 1));
}

// --- Taps

void SeasonsDialog::Claim(int stageId, bool isFree) {
    if (!Seasons()->ClaimReward(stageId, isFree)) return;
    // Used without a null check below: ClaimReward returned true, so it has found this same stage.
    const auto* stage =
        CollectionUtil::FindBy(Seasons()->ActiveSeason()->season.stages, &SeasonsStage::stageId, stageId);
    if (auto* dialog = _dialogFactory->GetDialog<ISeasonsRewardDialog>())
        dialog->Set((isFree ? stage->freePass : stage->goldenPass).rewards).Show();
}

void SeasonsDialog::ShowGoldenPassOfferDialog() {
    // Asks for the active season and not the running one, as only its skin is needed.
    const ConcreteSeason* season = Seasons()->ActiveSeason();
    if (!season) return;
    if (_analytics) _analytics->ShowGoldenPassOfferDialog();
    if (auto* dialog = _dialogFactory->GetDialog<IGoldenPassOfferDialog>())
        dialog->SetSeasonSkin(season->seasonSkin).Show();
}

void SeasonsDialog::OnInfoButton() {
    if (auto* dialog = _dialogFactory->GetDialog<ISeasonsInfoDialog>()) dialog->Show();
}

}  // namespace qv::seasons
