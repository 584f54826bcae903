#pragma once

#include "core/view/button_behaviour.h"
#include "core/view/text_field_behaviour.h"
#include "engine/canvas/canvas_group.h"
#include "game/widgets/gift_box_component.h"

namespace qv::butterfly {

// The caught butterfly's gift box, in the place of the level's title.
class ButterflyGiftButtonComponent : public BaseBehaviour {
public:
    Vec2 PositionOnCanvas() const;

    // Each replaces a fade that is under way, which then never calls back.
    void Show(int butterflyId, Action onComplete = nullptr);
    void Hide(Action onComplete = nullptr);
    void HideImmediately() override;

    Signal<> OnClick;

    CanvasGroup* canvasGroup = nullptr;
    ButtonBehaviour* buttonComponent = nullptr;
    std::vector<game::BoxComponent*> boxComponents;

protected:
    virtual void OnButton() { OnClick.Invoke(); }

private:
    void AddListeners() override;
    void RemoveListeners() override;
};

// The same box while it cannot be opened yet: it shows the time left, and shakes when it is tapped.
class ButterflyGiftTimerComponent final : public ButterflyGiftButtonComponent {
public:
    void Set(std::string text) { timerTf->Apply(ValueParam(std::move(text))); }

    TextFieldBehaviour* timerTf = nullptr;

private:
    void OnButton() override;
};

}  // namespace qv::butterfly
