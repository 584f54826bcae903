#pragma once

#include "engine/scene/component.h"

namespace qv {

enum class TooltipTarget {
    // Round buttons; the anchor goes on the disc itself, without the tag below it.
    Shuffle,
    RandomLetter,
    Magnifier,
    Flower,
    BonusWords,
    Feedback,
    WonderWheel,
    Seasons,
    Quests,
    Leaderboard,

    // The coins counter's way to the store.
    Store,

    // In the seasons dialog: the points bar, the first stage's free reward, the golden pass button.
    SeasonPoints,
    SeasonReward,
    SeasonGoldenPass,

    // In the prize wheel's dialog: the wheel, and the button that spins it.
    WonderWheelDisc,
    WonderWheelSpin,
};

// Marks its node as the control that a tooltip explains; the tooltip lays itself out around the node's
// rectangle.
//
//     shuffleButton.Add<TooltipAnchor>(TooltipTarget::Shuffle);
class TooltipAnchor final : public Component {
public:
    explicit TooltipAnchor(TooltipTarget target) : _target(target) {}

    // The active node with that mark, or null. Of several, the one enabled last that is inside the window.
    static Node* Find(TooltipTarget target);

private:
    void OnEnable() override;
    void OnDisable() override;

    TooltipTarget _target;
};

}  // namespace qv
