/*
 * Shows a set of rewards for a short while and then puts them away by itself. Set fits the rewards
 * to the views that exist and returns the dialog, so that Show can follow in the same statement.
 * Show runs Present, which fades the canvas in, leaves time to read and ends in FadeOut. Hide cuts
 * that short: it stops the routine held in _sequence and puts a fade-out of its own there.
 */
#include "features/seasons/seasons_reward_dialog.h"

#include "core/events/app_events.h"
#include "core/events/event_names.h"
#include "core/events/i_event_dispatcher.h"
#include "core/util/collection_util.h"
#include "engine/canvas/canvas_group.h"
#include "engine/tween/tween.h"
#include "ui/theme/kit_rewards.h"

namespace qv::seasons {

namespace {

constexpr int kClaimSound = 2;
constexpr float kFadeTime = 0.25f;
constexpr double kReadingTime = 1.5;

}  // namespace

ISeasonsRewardDialog& SeasonsRewardDialog::Set(const std::vector<Reward>& rewards) {
    for (RewardComponentUI* view : rewardComponents) {
        // The views lead the loop, so a reward whose type has no view is left out, and a view left
        // over from an earlier set is hidden.
        const Reward* reward = CollectionUtil::FindBy(rewards, &Reward::type, view->RewardType());
        if (!reward) {
            view->HideImmediately();
            continue;
        }
        view->iconImg->SetSprite(kit::RewardSprite(reward->type, reward->amount));
        view->SetText(std::to_string(reward->amount));
        view->ShowImmediately();
    }
    return *this;
}

void SeasonsRewardDialog::Show() {
    if (!IsOpened()) _sequence = StartRoutine(Present());
}

void SeasonsRewardDialog::Hide() {
    if (!IsOpened()) return;
    _sequence.Stop();
    _sequence = StartRoutine(FadeOut());
}

Routine SeasonsRewardDialog::Present() {
    _eventDispatcher->TriggerEvent(events::kUiDialogShow, {{this}, this});
    container->SetActive(true);
    backgroundComponent->ShowImmediately();
    canvasGroup->SetBlocksRaycasts(false);
    canvasGroup->SetAlpha(0);
    soundComponent->Play(kClaimSound);
    tween::Fade(*canvasGroup, 1, kFadeTime).OnComplete([this] { OnShowComplete.InvokeOnce(); });

    co_await window->WaitShow();
    for (ParticleSystem* sparks : sparksVfx) sparks->Play();
    co_await WaitSeconds(kReadingTime);
    co_await FadeOut();
}

Routine SeasonsRewardDialog::FadeOut() {
    co_await tween::Fade(*canvasGroup, 0, kFadeTime);
    container->SetActive(false);
    OnHideComplete.InvokeOnce();
}

}  // namespace qv::seasons
