#pragma once

#include "core/features/wonder_wheel/wonder_wheel_reward.h"
#include "core/sound/sound_behaviour.h"
#include "engine/tween/tween.h"
#include "features/prize_wheel/wonder_wheel_items.h"

namespace qv {
class Image;
class ParticleSystem;
}  // namespace qv

namespace qv::prize_wheel {

// The turning disc with its prizes, and the pointer that it ticks against.
class WonderWheelComponent final : public BaseBehaviour {
public:
    static constexpr float kSectorAngle = 30;

    // The counter-clockwise turn that brings the middle of that sector under the pointer.
    static constexpr float StopAngle(int id) { return (static_cast<float>(id) - 0.5f) * kSectorAngle; }

    // The views take the sectors by position.
    void Init(const std::vector<WonderWheelReward>& rewards, const std::vector<KeyValueCounter>& multipliers);

    // A spin that is under way when the wheel is disabled never calls back.
    void Spin(int resultId, Action callback);

    // Shows that the sector's prize has grown.
    void UpdateAmount(int id, int amount);

    Vec2 GetItemPosition(int id) const;

    Node* wheelTr = nullptr;
    Node* pointerTr = nullptr;
    Image* highlightImg = nullptr;  // its parent turns it onto the winning sector
    ParticleSystem* sparksVfx = nullptr;
    SoundBehaviour* soundComponent = nullptr;
    SoundBehaviour* tickSound = nullptr;
    std::vector<WonderWheelItemComponent*> items;

private:
    void OnDisable() override;

    WonderWheelItemComponent* FindItem(int id) const;
    Routine RunSpin(int resultId, Action callback);
    void Tick();

    RoutineHandle _spinRoutine;
    Tween _turn;
    Tween _pointerSwing;
};

}  // namespace qv::prize_wheel
