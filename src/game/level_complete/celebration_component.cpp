/*
 * Runs the ornament in two steps: Prepare clears the stage, then Play sets off the tweens, the
 * sound and the particles and returns while they are still running.
 */
#include "game/level_complete/celebration_component.h"

#include "core/sound/sound_behaviour.h"
#include "core/view/text_field_behaviour.h"
#include "engine/canvas/image.h"
#include "engine/effects/particle_system.h"
#include "engine/tween/tween.h"

namespace qv::game {

namespace {

constexpr float kShadeAlpha = 0.3f;

}  // namespace

void CelebrationComponent::Prepare() {
    emblemTr->SetActive(false);
    shadeImg->SetAlpha(0);
    tween::Fade(*shadeImg, kShadeAlpha, 0.5f);
}

void CelebrationComponent::Play(const GameResult& result, bool isChapterComplete) {
    numberTf->Apply(ValueParam(isChapterComplete ? result.chapterId : result.totalLevel));
    tween::Scale(emblemTr->SetActive(true).SetScale(0), 1, 0.5f).SetEase(Ease::OutBack);
    tween::Rotate(medalTr->SetRotation(50), 0, 1.1f).SetEase(Ease::OutElastic);
    sound->Play();
    for (ParticleSystem* vfx : levelVfx) vfx->Play();

    // Set both ways, or the crown of an earlier chapter would stay on.
    crownTr->SetActive(isChapterComplete);
    if (!isChapterComplete) return;
    // Grows from 0.45 to 0.85 seconds, as the emblem settles at 0.5.
    tween::Scale(crownTr->SetScale(0), 1, 0.4f).SetDelay(0.45f).SetEase(Ease::OutBack);
    for (ParticleSystem* vfx : chapterVfx) vfx->Play();
}

}  // namespace qv::game
