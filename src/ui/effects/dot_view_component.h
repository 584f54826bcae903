#pragma once

#include "core/components/base_behaviour.h"

namespace qv {

class IDotViewComponent : public virtual IBaseBehaviour {
public:
    virtual bool IsActive() const = 0;
    virtual bool IsHighlighted() const = 0;
    virtual void SetHighlighted(bool isHighlighted) = 0;
};

// One dot of a counter made of dots, or one light of a row of lights.
class DotViewComponent final : public BaseBehaviour, public IDotViewComponent {
public:
    bool IsActive() const override { return IsObjectActive(); }
    bool IsHighlighted() const override { return highlightedView->IsActive(); }
    void SetHighlighted(bool isHighlighted) override { highlightedView->SetActive(isHighlighted); }

    Node* highlightedView = nullptr;

private:
    void OnEnable() override {
        BaseBehaviour::OnEnable();
        GetNode().SetScale(1);
    }
};

}  // namespace qv
