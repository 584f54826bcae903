#pragma once

#include "core/view/anim_behaviour.h"
#include "core/view/text_field_behaviour.h"
#include "engine/input/pointer_handler.h"

namespace qv {

// `Not` switches off, instead of on, every other aspect named in the same call.
enum class UiSetupFlag {
    Default = 1,
    Not = 2,
    Enabled = 4,
    Active = 8,
    Animated = 16,
    VfxEnable = 32,
    Sound = 64
};

constexpr UiSetupFlag operator|(UiSetupFlag a, UiSetupFlag b) {
    return static_cast<UiSetupFlag>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasFlag(UiSetupFlag flags, UiSetupFlag flag) {
    return (static_cast<int>(flags) & static_cast<int>(flag)) != 0;
}

class IButtonComponent : public virtual IAnimComponent {
public:
    // A button that is not interactive is dimmed and lets pointers pass.
    virtual void SetInteractive(bool value) = 0;

    // Both go to the first text field on or below the button, if it has one.
    virtual void SetText(const std::string& value) = 0;
    virtual void ApplyTextParams(const TextParams& args) = 0;

    virtual void Set(UiSetupFlag flags) = 0;

    // Drops every click handler, whoever added it. Not the disable hook RemoveListeners.
    void RemoveClickListeners() { ClickAction.Clear(); }

    Signal<> ClickAction;
};

class ButtonBehaviour : public AnimBehaviour, public IButtonComponent, public IPointerHandler {};

}  // namespace qv
