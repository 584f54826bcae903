/*
 * Declares a result row with chained setters for filling it and a separate animated update for
 * when the reward is doubled. The pointers are filled by the layout builder before the first
 * setter runs.
 */
#pragma once

#include "core/features/minigames/minigame.h"
#include "core/view/text_field_behaviour.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"

namespace qv::minigames {

// One task's row in the result dialog.
class MinigameTaskResultComponent final : public BaseBehaviour {
public:
    MinigameTaskResultComponent& SetKind(MinigameType type);
    MinigameTaskResultComponent& SetReward(int coins);
    MinigameTaskResultComponent& SetState(bool isCompleted);

    // SetReward with a punch.
    void UpdateReward(int value);

    CanvasGroup* canvasGroup = nullptr;
    Image* kindImg = nullptr;
    TextFieldBehaviour* kindTf = nullptr;
    TextFieldBehaviour* coinsTf = nullptr;
    // This and the failed mark overlap, so exactly one may be active.
    Node* correctStateObj = nullptr;
    Node* failStateObj = nullptr;
};

}  // namespace qv::minigames
