#pragma once

#include "core/components/base_behaviour.h"
#include "core/view/button_behaviour.h"
#include "core/view/text_field_behaviour.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/tween/tween.h"

namespace qv::quests {

// A monthly pack on the bar of stars.
class QuestGiftComponent final : public BaseBehaviour {
public:
    Vec2 PositionOnCanvas() const { return infoPivotPos->Position(); }

    // The same box as the one that the collect dialog opens for that pack.
    QuestGiftComponent& SetLook(int packId);
    QuestGiftComponent& SetStars(int starsToUnlock);
    // What a tap does while the pack is locked, and once it is ready.
    QuestGiftComponent& SetInfo(Action action);
    QuestGiftComponent& SetReady(Action action);

    ButtonBehaviour* giftBtn = nullptr;
    TextFieldBehaviour* starsTf = nullptr;
    Node* infoPivotPos = nullptr;
    Image* giftboxImg = nullptr;
    Node* vfxObj = nullptr;

private:
    void AddListeners() override;
    void RemoveListeners() override;
    void StopWobble();

    Action _onClick;
    Tween _wobble;
};

}  // namespace qv::quests
