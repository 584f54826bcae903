/*
 * Declares the base view of a prize, which holds the sector's id and the shared effects, and two
 * kinds that differ in how they show the amount.
 */
#pragma once

#include "core/components/base_behaviour.h"
#include "core/view/text_field_behaviour.h"
#include "engine/base/math.h"

namespace qv::prize_wheel {

// The prize drawn on one sector.
class WonderWheelItemComponent : public BaseBehaviour {
public:
    int Id() const { return _id; }
    Vec2 PositionOnCanvas() const;

    void Init(int id, int amount);
    virtual void UpdateReward(int amount) = 0;
    void PunchScale();

    // Scaled as a whole by PunchScale, so the amount must sit under it to grow too.
    Node* itemTr = nullptr;
    Node* pivotTr = nullptr;

private:
    // Stays 0 until Init gives the sector's id.
    int _id = 0;
};

class WonderWheelGoldComponent final : public WonderWheelItemComponent {
public:
    void UpdateReward(int amount) override;

    TextFieldBehaviour* amountTf = nullptr;
};

// A single hint shows no number.
class WonderWheelHintComponent final : public WonderWheelItemComponent {
public:
    void UpdateReward(int amount) override;

    Node* amountBgObj = nullptr;
    TextFieldBehaviour* amountTf = nullptr;
};

}  // namespace qv::prize_wheel
