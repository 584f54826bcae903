#include "game/happiness/combo_view_component.h"

#include <algorithm>

#include "core/sound/sound_behaviour.h"
#include "core/view/text_field_behaviour.h"
#include "engine/canvas/image.h"
#include "game/widgets/ribbon_animation.h"

namespace qv::game {

namespace {

constexpr float kFadeSeconds = 0.5f;

}  // namespace

void ComboViewComponent::Show(int /*comboValue*/) {
    // The end of the last streak must not take this one's count with it.
    _hiding.Kill();
    SetActive(true);
    glowObj->SetActive(isGlowEnable);
    ++_streakCounter;
    comboTf->Apply(ValueParam(_streakCounter + 1));
    soundCollection->Play(std::min(_streakCounter, soundCollection->Count()) - 1);
    if (_ribbon.IsActive()) return;

    // The glow goes first, so that the ribbon's own fade has the last word on the ribbon's alpha.
    if (isGlowEnable) PlayGlow();
    _ribbon = PopAndSink(*ribbonTr, *ribbonCanvasGroup, 0.5f).OnComplete([this] { SetActive(false); });
}

void ComboViewComponent::PlayGlow() {
    if (glowCanvasGroup->Alpha() < 0.1f) {
        glowCanvasGroup->SetAlpha(0);
        tween::Fade(*glowCanvasGroup, 1, kFadeSeconds);
    } else {
        // A glow still lit from the last ribbon of the streak.
        ribbonCanvasGroup->SetAlpha(1);
        tween::Fade(*ribbonCanvasGroup, 0, kFadeSeconds / 2).SetDelay(kFadeSeconds);
    }
    blinkImg->SetAlpha(0);
    if (_streakCounter > 1) tween::Fade(*blinkImg, 1, kFadeSeconds).SetLoops(2, LoopType::Yoyo);
}

void ComboViewComponent::Hide() {
    if (!container->IsActive()) return;
    if (!isGlowEnable) return ToDefault();
    _hiding.Kill();
    _hiding = tween::Fade(*glowCanvasGroup, 0, kFadeSeconds).OnComplete([this] { ToDefault(); });
}

IComboViewComponent& ComboViewComponent::DropStreak() {
    _streakCounter = 0;
    return *this;
}

void ComboViewComponent::ToDefault() {
    _ribbon.Kill();
    tween::KillAll(*ribbonCanvasGroup);
    tween::KillAll(*glowCanvasGroup);
    tween::KillAll(*blinkImg);
    SetActive(false);
    ribbonCanvasGroup->SetAlpha(0);
    glowCanvasGroup->SetAlpha(0);
    blinkImg->SetAlpha(0);
    ribbonTr->SetScale(0);
    _streakCounter = 0;
}

}  // namespace qv::game
