#pragma once

#include <any>

#include "core/events/command.h"
#include "core/events/event_names.h"
#include "engine/base/signal.h"

namespace qv {

// The bus for named events and named command queues.
//
//     _eventDispatcher->AddListener(events::kGameWordComplete, this, &QuestsComponent::OnWordComplete);
//     _eventDispatcher->TriggerEvent(events::kGameShowHomeRequest, {this});
//
// A listener takes the payload by const reference, or nothing. Only "CMD_RUN_ON_MAIN_THREAD" is meant
// to be triggered from another thread.
class IEventDispatcher {
public:
    virtual ~IEventDispatcher() = default;

    // With `force` the listener goes before all others.
    template <class Payload, class Owner, class F>
    void AddListener(EventName<Payload> name, Owner* owner, F action, bool force = false) {
        Listener<const Payload&> listener(owner, std::move(action));
        EditSequence(name.text, true, [&](std::any& slot) {
            force ? SequenceIn<Payload>(slot).AddFirst(listener) : SequenceIn<Payload>(slot).Add(listener);
        });
    }

    template <class Payload, class Owner, class Method>
    void RemoveListener(EventName<Payload> name, Owner* owner, Method action) {
        EditSequence(name.text, false,
                     [&](std::any& slot) { SequenceIn<Payload>(slot).Remove(owner, action); });
    }

    // An error in a listener ends the delivery and reaches the caller.
    template <class Payload>
    void TriggerEvent(EventName<Payload> name, std::type_identity_t<Payload> data, float delay = 0) {
        Deliver(name.text, delay,
                [data = std::move(data)](std::any& slot) { SequenceIn<Payload>(slot).Invoke(data); });
    }

    // With `force`, while a queue runs, the command goes to the front of its queue.
    virtual void ScheduleEventCommand(QueueName name, CommandPtr command, bool force = false) = 0;

    // Runs the queue dry and calls `onComplete`. While any queue runs, it only calls `onComplete`.
    virtual void TriggerEventCommands(QueueName name, Action onComplete) = 0;

protected:
    using SequenceVisitor = std::function<void(std::any& slot)>;

    virtual void EditSequence(std::string_view name, bool create, const SequenceVisitor& edit) = 0;
    virtual void Deliver(std::string_view name, float delay, SequenceVisitor deliver) = 0;

private:
    template <class Payload>
    static Signal<const Payload&>& SequenceIn(std::any& slot) {
        if (!slot.has_value()) slot = Signal<const Payload&>();
        return std::any_cast<Signal<const Payload&>&>(slot);
    }
};

}  // namespace qv
