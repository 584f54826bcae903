/*
 * Fades a gift box in and out and passes its taps on through OnClick. Taps get through only once a
 * fade-in has ended, and the node is switched off only after a fade-out.
 */
#include "features/butterfly/butterfly_gift_buttons.h"

#include "core/util/transform_util.h"
#include "engine/tween/tween.h"

namespace qv::butterfly {

namespace {

constexpr float kAnimDuration = 0.25f;

}

void ButterflyGiftButtonComponent::AddListeners() {
    buttonComponent->ClickAction.Add(this, &ButterflyGiftButtonComponent::OnButton);
}

void ButterflyGiftButtonComponent::RemoveListeners() {
    buttonComponent->ClickAction.RemoveAll(this);
}

Vec2 ButterflyGiftButtonComponent::PositionOnCanvas() const {
    return TransformUtil::GetPositionOnCanvas(GetNode());
}

void ButterflyGiftButtonComponent::Show(int butterflyId, Action onComplete) {
    // An id without a box falls back to look 0: with four boxes, both 4 and -1 show it.
    const int look = butterflyId >= 0 && butterflyId < std::ssize(boxComponents) ? butterflyId : 0;
    for (game::BoxComponent* box : boxComponents) box->GetNode().SetActive(box->Id() == look);

    // A fade-out still under way would switch the node off after it had been shown again.
    tween::KillAll(*canvasGroup);
    canvasGroup->SetAlpha(0);
    canvasGroup->SetBlocksRaycasts(false);
    GetNode().SetActive(true);
    // The delay is as long as the fade, so the box takes taps half a second after the call.
    tween::Fade(*canvasGroup, 1, kAnimDuration).SetDelay(kAnimDuration).OnComplete([this, onComplete] {
        canvasGroup->SetBlocksRaycasts(true);
        Call(onComplete);
    });
}

void ButterflyGiftButtonComponent::Hide(Action onComplete) {
    tween::KillAll(*canvasGroup);
    canvasGroup->SetBlocksRaycasts(false);
    tween::Fade(*canvasGroup, 0, kAnimDuration).OnComplete([this, onComplete] {
        GetNode().SetActive(false);
        Call(onComplete);
    });
}

void ButterflyGiftButtonComponent::HideImmediately() {
    tween::KillAll(*canvasGroup);
    BaseBehaviour::HideImmediately();
}

void ButterflyGiftTimerComponent::OnButton() {
    // Taps are shut out until the shake ends, so that a second one cannot start on top of it.
    canvasGroup->SetBlocksRaycasts(false);
    DoPunchPosition(GetNode(), {-10, 0}, 0.5f, 10, [this] { canvasGroup->SetBlocksRaycasts(true); });
    OnClick.Invoke();
}

}  // namespace qv::butterfly
