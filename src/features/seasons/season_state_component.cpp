/*
 * Fills one stage's row from the season data and reports taps on it. Set() pushes the reached,
 * collected and pass states into the free and golden cells, where they decide what is visible. The
 * claim button's visibility then serves as the claimable state, so a claim asked for by tap or by
 * code passes the same check before the signal goes out.
 */
#include "features/seasons/season_state_component.h"

#include "engine/scene/node.h"
#include "features/seasons/season_stages.h"
#include "ui/theme/kit_rewards.h"

namespace qv::seasons {

namespace {

constexpr float kCollectedAlpha = 0.6f;

std::string AmountText(const std::vector<Reward>& rewards) {
    std::string text;
    for (const Reward& reward : rewards) text += (text.empty() ? "" : " ") + kit::RewardAmount(reward);
    return text;
}

}  // namespace

void SeasonStateRewardComponent::Set(const PassItem& item, State state) {
    const bool isWaiting = state.isReached && !state.isCollected;
    // Remote settings may name a picture that this version lacks.
    rewardImg->SetSprite(Sprite::Exists(item.imageName) ? item.imageName : "icons/gift");
    amountTf->Apply(ValueParam(AmountText(item.rewards)));
    canvasGroup->SetAlpha(state.isCollected ? kCollectedAlpha : 1);
    checkedObj->SetActive(state.isCollected);
    lockObj->SetActive(!state.isReached || !state.hasPass);
    // Glows without the pass too, while claiming needs it: a reached, uncollected golden cell then
    // shows glow, lock and info button together.
    glowObj->SetActive(isWaiting);
    infoBtn->GetNode().SetActive(!state.hasPass);
    claimBtn->GetNode().SetActive(isWaiting && state.hasPass);
}

void SeasonStateComponent::OnCreate() {
    BaseBehaviour::OnCreate();
    for (const bool isFree : {true, false}) {
        // _stageId is read at the tap, so these listeners stay right when Set() gives the row
        // another stage.
        Cell(isFree).claimBtn->ClickAction.Add(this, [this, isFree] { ForceClaim(isFree); });
        Cell(isFree).infoBtn->ClickAction.Add(this, [this] { OnGoldenPassWanted.Invoke(); });
    }
}

void SeasonStateComponent::Set(const ConcreteSeason& season, int index, int points) {
    // The index must be below StageCount(), as both lists are read unchecked.
    const SeasonsStage& stage = season.season.stages[index];
    const SeasonStageProgress& entry = season.progress.stageProgress[index];
    _stageId = stage.stageId;

    for (TextFieldBehaviour* number : stageNumbersTf) number->Apply(ValueParam(_stageId));
    for (Image* image : customizableImages) image->SetColor(season.seasonSkin.color01);
    completeStageView->SetActive(entry.isReached);
    const StageFills fills = FillsOf(season, index, points);
    progress01Img->SetFillAmount(fills.incoming);
    progress02Img->SetFillAmount(fills.outgoing);

    // hasPass is left at its default of true, since free rewards need none.
    Cell(true).Set(stage.freePass, {entry.isReached, entry.isFreeRewardCollected});
    Cell(false).Set(stage.goldenPass,
                    {entry.isReached, entry.isGoldenRewardCollected, season.progress.isPremium});
}

void SeasonStateComponent::ForceClaim(bool isFree) {
    if (CanClaim(isFree)) OnClaim.Invoke(_stageId, isFree);
}

}  // namespace qv::seasons
