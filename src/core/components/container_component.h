#pragma once

#include "core/components/base_behaviour.h"

namespace qv {

class IContainerComponent {
public:
    virtual ~IContainerComponent() = default;
    virtual Node& View() const = 0;
    virtual void SetActive(bool isEnable) = 0;
};

// Base of screens and dialogs: the component stays on while its container is shown and hidden.
class ContainerComponent : public BaseBehaviour, public virtual IContainerComponent {
public:
    Node& View() const override { return *container; }
    void SetActive(bool isEnable) override { container->SetActive(isEnable); }

    Node* container = nullptr;
    bool isShowOnAwake = false;

protected:
    void OnCreate() override {
        BaseBehaviour::OnCreate();
        container->SetActive(isShowOnAwake);
    }
};

}  // namespace qv
