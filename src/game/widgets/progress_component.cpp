/*
 * Runs the chapter's progress bar and the gift at its end. Showing and stepping the bar set its
 * text and fill here, while the chapter reward's opening, claim, increase and hiding are passed on
 * to the gift box. The Wait routines end with the animation they await, and Show starts WaitShow
 * without waiting for it.
 */
#include "game/widgets/progress_component.h"

#include <fmt/format.h>

#include "core/sound/sound_behaviour.h"
#include "core/util/math_util.h"
#include "core/util/transform_util.h"
#include "core/view/i_coins_ui.h"
#include "core/view/i_gift_box_component.h"
#include "core/view/text_field_behaviour.h"
#include "engine/canvas/canvas_group.h"
#include "engine/effects/particle_system.h"
#include "engine/tween/tween.h"
#include "ui/widgets/progress_bar.h"

namespace qv::game {

namespace {

constexpr float kPopSeconds = 0.25f;
constexpr float kStepSeconds = 1;

enum SoundEntry { kRewardClaimed, kBarStep, kChapterRewardShown };

}  // namespace

void ProgressComponent::OnEnable() {
    ContainerComponent::OnEnable();
    giftBoxComponent->SetId(0);
}

void ProgressComponent::SetChapter(int chapterId) {
    captionTr->SetActive(true);
    chapterTf->Apply(ValueParam(chapterId));
}

void ProgressComponent::ShowCount(int current, int max) {
    progressTf->Apply(ValueParam(fmt::format("{}/{}", current, max)));
}

void ProgressComponent::Show(int current, int max) {
    StartRoutine(WaitShow(current, max));
}

Routine ProgressComponent::WaitShow(int current, int max) {
    SetActive(true);
    // WaitShowChapterReward leaves the group at 0, so without this the bar would stay invisible
    // when shown again.
    canvasGroup->SetAlpha(1);
    ShowCount(current, max);
    progressImg->SetFillAmount(MathUtil::Normalize(current, max));
    co_await ScaleAnim(container, {0, 0}, {1, 1}, kPopSeconds);
}

// The text jumps ahead of the bar: for 3, 4 and 10 it reads 4/10 at once, while the fill starts at
// the share for 3 and takes a second to reach that for 4.
Routine ProgressComponent::WaitProgress(int from, int to, int max) {
    ShowCount(to, max);
    soundCollection->Play(kBarStep);
    stepVfx->Play();
    progressImg->SetFillAmount(MathUtil::Normalize(from, max));
    co_await tween::Fill(*progressImg, MathUtil::Normalize(to, max), kStepSeconds);
}

Routine ProgressComponent::WaitShowChapterReward(Reward reward) {
    // Not awaited. The gift rests for the first half second of its move, so the bar is gone before
    // it sets off.
    tween::Fade(*canvasGroup, 0, 0.25f);
    soundCollection->Play(kChapterRewardShown);
    co_await giftBoxComponent->WaitMoveTo(TransformUtil::GetPositionOnCanvas(*pivotTr));
    co_await giftBoxComponent->WaitOpen(reward);
}

Routine ProgressComponent::WaitClaimChapterReward(ICoinsUiComponent* coinsUi) {
    soundCollection->Play(kRewardClaimed);
    co_await giftBoxComponent->WaitClaimReward(coinsUi);
}

Routine ProgressComponent::WaitClaimLevelReward(ICoinsUiComponent* coinsUi) {
    // Without a counter no one would call done, and the await below would never end.
    if (!coinsUi) co_return;
    const Vec2 from = TransformUtil::GetPositionOnCanvas(*coinsPivotTr);
    co_await WaitCallback([&](Action done) { coinsUi->UpdateCoins(from, std::move(done)); });
}

void ProgressComponent::HideReward() {
    giftBoxComponent->Hide();
}

void ProgressComponent::IncreaseReward(int amount) {
    giftBoxComponent->IncreaseReward(amount);
}

Routine ProgressComponent::WaitHide() {
    // Starts from full size and deactivates after the shrink, whereas Hide cuts straight to the
    // end.
    co_await tween::Scale(container->SetScale(1), 0, kPopSeconds);
    SetActive(false);
}

}  // namespace qv::game
