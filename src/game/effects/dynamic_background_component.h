#pragma once

#include "core/components/base_behaviour.h"
#include "engine/canvas/canvas_group.h"

namespace qv::game {

class IDynamicBackgroundComponent {
public:
    virtual ~IDynamicBackgroundComponent() = default;
    virtual bool IsShown() const = 0;

    // Neither calls back when it has nothing to do. Set a skin before showing.
    virtual void Show(Action callback = nullptr) = 0;
    virtual void Hide(Action callback = nullptr) = 0;

    virtual IDynamicBackgroundComponent& Set(int skinId) = 0;
    virtual void ToDefault() = 0;
};

// Holds a decoration for each skin, and fades the chosen one in and out.
class DynamicBackgroundComponent final : public BaseBehaviour, public IDynamicBackgroundComponent {
public:
    bool IsShown() const override { return _isShown; }
    void Show(Action callback = nullptr) override;
    void Hide(Action callback = nullptr) override;
    IDynamicBackgroundComponent& Set(int skinId) override;
    void ToDefault() override;

    CanvasGroup* canvasGroup = nullptr;
    std::vector<Node*> backgrounds;  // the first belongs to skin 1

private:
    bool _isShown = false;
};

}  // namespace qv::game
