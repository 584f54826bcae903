#pragma once

#include <string>
#include <vector>

#include "core/components/container_component.h"

namespace qv {
class CanvasGroup;
class ITextFieldComponent;
class ParticleSystem;
}  // namespace qv

namespace qv::game {

// A word of praise that pops up for a second when a level's last word is found.
class IGreetingComponent : public virtual IBaseBehaviour {
public:
    virtual void Show(Action callback = nullptr) = 0;
    virtual Routine WaitShow() = 0;
};

class GreetingComponent final : public ContainerComponent, public IGreetingComponent {
public:
    void Show(Action callback = nullptr) override;
    Routine WaitShow() override;

    CanvasGroup* canvasGroup = nullptr;
    ITextFieldComponent* messageTf = nullptr;
    ParticleSystem* sparklesVfx = nullptr;
    std::vector<std::string> greetings;  // terms
};

// The ribbon has a size of its own and appears in the middle of the node.
inline constexpr Vec2 kGreetingSize{860, 190};
GreetingComponent& BuildGreeting(Node& root);

}  // namespace qv::game
