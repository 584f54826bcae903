/*
 * Declares a one-word button behind a small interface, so callers need not depend on the class
 * itself. A tap on wordBtn goes through OnClick to the stored action.
 */
#pragma once

#include "core/view/button_behaviour.h"

namespace qv {

class IWordComponent {
public:
    virtual ~IWordComponent() = default;
    virtual void Show(const std::string& word, Action onClick) = 0;
    virtual void Disable() = 0;
};

// A button that shows one word and reports its tap.
class WordComponent final : public BaseBehaviour, public IWordComponent {
public:
    void Show(const std::string& word, Action onClick) override;
    void Disable() override;

    ButtonBehaviour* wordBtn = nullptr;

private:
    void AddListeners() override { wordBtn->ClickAction.Add(this, &WordComponent::OnClick); }
    void RemoveListeners() override { wordBtn->ClickAction.Remove(this, &WordComponent::OnClick); }
    // Calls a copy, so a handler that replaces _onClick while it runs does not destroy itself.
    void OnClick() { Call(Action(_onClick)); }

    Action _onClick;
};

}  // namespace qv
