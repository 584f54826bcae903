#pragma once

#include <memory>

#include "core/events/base_event.h"

namespace qv {

class IDialogEvents;

enum class ScreenTriggerType { None = 0, Home = 1, Level = 2, LevelComplete = 3, Minigames = 4 };

struct AppStatusEvent : BaseEvent {
    bool isActive = false;
};

// Carries an action to the main thread. Copies share it, so it runs once.
struct CommandEvent : BaseEvent {
    CommandEvent(BaseEvent base, Action action)
        : BaseEvent(std::move(base)), _action(std::make_shared<Action>(std::move(action))) {}

    void Execute() const { Call(std::exchange(*_action, nullptr)); }

private:
    std::shared_ptr<Action> _action;
};

struct DialogEvent : BaseEvent {
    Handle<IDialogEvents> callbacks;

    // The dialog that is opening, if it has that interface.
    template <class T>
    T* SenderAs() const {
        return dynamic_cast<T*>(sender.Get());
    }
};

struct ScreenTriggerEvent : BaseEvent {
    ScreenTriggerType screenTrigger = ScreenTriggerType::None;
};

}  // namespace qv
