/*
 * Declares a calendar cell whose node pointers BuildDay fills in; they must be assigned before Set
 * or SetHidden runs, and both methods return the cell so that calls can be chained.
 */
#pragma once

#include "core/components/base_behaviour.h"
#include "core/view/text_field_behaviour.h"
#include "engine/canvas/canvas_group.h"

namespace qv::quests {

// One cell of the calendar.
class QuestDayComponent final : public BaseBehaviour {
public:
    QuestDayComponent& Set(int today, int calendarDay, int stars);
    QuestDayComponent& SetHidden();

    Node* container = nullptr;
    CanvasGroup* canvasGroup = nullptr;
    TextFieldBehaviour* dayTf = nullptr;
    Node* selectionObj = nullptr;
    Node* rate01Obj = nullptr;
    Node* rate02Obj = nullptr;
    Node* rate03Obj = nullptr;
};

}  // namespace qv::quests
