/*
 * Plays the opening of a monthly pack: the box appears, the rewards fly out of it one by one, and
 * the dialog closes itself. Set must come before Show, since OnWillShow cancels the opening if no
 * box was chosen.
 */
#include "features/quests/view/quests_collect_reward_dialog.h"

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/tween/tween.h"

namespace qv::quests {

namespace {
constexpr float kFadeTime = 0.25f;
constexpr double kPauseBeforeRewards = 0.2;
constexpr double kFlyInterval = 0.1;
constexpr double kReadingTime = 1.5;
}  // namespace

IQuestsCollectRewardDialog& QuestsCollectRewardDialog::Set(const MonthlyQuestReward& pack) {
    PackOnShow shown = SetUpPack(pack, giftboxComponents, rewardComponents);
    _giftbox = shown.box;
    _items = std::move(shown.items);
    return *this;
}

void QuestsCollectRewardDialog::OnWillShow() {
    // Fades left over from the last showing would fight with the new values.
    tween::KillAll(*canvasGroup);
    tween::KillAll(*otherCanvasGroup);
    otherCanvasGroup->SetAlpha(0);
    isShowCanceled = !_giftbox;
}

void QuestsCollectRewardDialog::OnShowBegin() {
    _reveal = StartRoutine(Reveal());
}

Routine QuestsCollectRewardDialog::Reveal() {
    co_await _giftbox->WaitShow();
    tween::Fade(*otherCanvasGroup, 1, kFadeTime);
    co_await WaitSeconds(kPauseBeforeRewards);

    soundComponent->Play(kCollectSound);
    const Vec2 mouth = _giftbox->RewardsShowPosition();
    // Loops over a copy, because Set may replace _items while the routine waits between two
    // rewards.
    for (RewardComponentUI* item : std::vector(_items)) {
        item->Show(mouth, nullptr);
        co_await WaitSeconds(kFlyInterval);
    }
    co_await WaitSeconds(kReadingTime);
    Hide();
}

void QuestsCollectRewardDialog::OnHideBegin() {
    // Stops the reveal first, so that an early close lets no more rewards out.
    _reveal.Stop();
    if (_giftbox) {
        tween::KillAll(*_giftbox);
        _giftbox->Hide();
    }
    tween::Fade(*canvasGroup, 0, kFadeTime);
}

}  // namespace qv::quests
