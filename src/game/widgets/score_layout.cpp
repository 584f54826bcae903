/*
 * Builds the node tree of the score widget and gives the component pointers to the parts that it
 * drives. All that is drawn goes under one container, while the component itself and its sound sit
 * on the root. The plate is added first and the heart last, with both particle systems between
 * them at the heart's place.
 */
#include "game/effects/celebration.h"
#include "game/widgets/score_component.h"
#include "ui/theme/kit_controls.h"

namespace qv::game {

ScoreComponent& BuildScore(Node& root) {
    constexpr Vec2 kHeartPlace{65, 0};
    // Every pointer is still null when Add returns, so the component must not be used before the
    // lines below have run.
    auto& score = root.Add<ScoreComponent>();
    Node& container = root.AddChild("Container");
    score.container = &container;
    score.increaseScoreSound = &kit::Sounds(root, {"score_count"});

    score.bgImg = &container.AddChild("Plate").Fill({56, 17, 0, 17});
    kit::Plate(*score.bgImg);
    score.scoreTf =
        &kit::ValueLabel(container.AddChild("Value").Fill({136, 22, 34, 22}), kit::kLight.Sized(56));

    score.heartWavesVfx =
        &kit::Child(container, "Waves", {}, kHeartPlace, anchor::kLeft).Add<ParticleSystem>(HeartWaves());
    score.heartsVfx =
        &kit::Child(container, "Hearts", {}, kHeartPlace, anchor::kLeft).Add<ParticleSystem>(RisingHearts());

    // The pulse is on the picture, so that it does not fight the button's own punch.
    Node& heart = kit::Child(container, "Heart", {130, 130}, kHeartPlace, anchor::kLeft);
    score.heartTr = &kit::Picture(heart.AddChild("Icon"), "icons/heart").GetNode();
    score.heartBtn = &kit::Pressable(heart, "heart");
    return score;
}

}  // namespace qv::game
