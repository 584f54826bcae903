/*
 * Fades a skin's decoration in and out through one canvas group. Set picks the decoration, Show
 * needs one to be active, and Hide ends in ToDefault, so a skin must be set again before the next
 * Show.
 */
#include "game/effects/dynamic_background_component.h"

#include <algorithm>

#include "engine/tween/tween.h"

namespace qv::game {

namespace {
constexpr float kFadeTime = 0.25f;
}

void DynamicBackgroundComponent::Show(Action callback) {
    if (_isShown || std::ranges::none_of(backgrounds, &Node::IsActive)) return;
    tween::Fade(*canvasGroup, 1, kFadeTime).OnComplete(Guard([this, callback] {
        _isShown = true;
        Call(callback);
    }));
}

void DynamicBackgroundComponent::Hide(Action callback) {
    if (!_isShown) return;
    tween::Fade(*canvasGroup, 0, kFadeTime).OnComplete(Guard([this, callback] {
        ToDefault();
        Call(callback);
    }));
}

IDynamicBackgroundComponent& DynamicBackgroundComponent::Set(int skinId) {
    int id = 0;
    // Ids count from 1, so one without a match, such as the -1 from ToDefault, switches them all
    // off.
    for (Node* background : backgrounds) background->SetActive(++id == skinId);
    return *this;
}

void DynamicBackgroundComponent::ToDefault() {
    _isShown = false;
    canvasGroup->SetAlpha(0);
    Set(-1);
}

}  // namespace qv::game
