#pragma once

#include "core/features/i_feature_provider.h"
#include "core/registry/main_scene_context.h"
#include "core/view/button_behaviour.h"
#include "core/view/i_top_bar_component.h"
#include "engine/canvas/canvas_group.h"

namespace qv {

// What the three bars share: the slide from the left, and the place in the main scene's context.
class TopBarComponent : public BaseBehaviour, public ITopBarComponent {
public:
    Vec2 FeedbackPos() const override { return {}; }
    void Show(Action onComplete = nullptr) override;
    void Hide(Action onComplete = nullptr) override;

    Node* row = nullptr;  // slides; its place is the local origin
    CanvasGroup* canvasGroup = nullptr;

protected:
    void AddListeners() override;
    void RemoveListeners() override;

    // Decides which buttons are present.
    virtual void InitLayoutElements() = 0;

    // Raises `event` at the button's clicks, until the bar is disabled.
    void Relay(ButtonBehaviour* button, Signal<>& event);
    static void SetPresent(ButtonBehaviour* button, bool isPresent);
    static bool IsPresent(const ButtonBehaviour* button);

    Service<IFeatureProvider> _featureProvider;

private:
    Routine SlideIn(Action onComplete);

    Service<IMainSceneContext> _sceneContext;
    std::vector<ButtonBehaviour*> _relayed;
    Vec2 _offset;
};

}  // namespace qv
