/*
 * Delivers named events to their listeners and runs named queues of commands. An event without a
 * delay reaches its listeners on the calling thread, under that event's own lock; a delayed one
 * goes through the main thread. Queues take turns under a single flag, and each command's
 * completion starts the next until the queue is empty. The queues have no lock, unlike the events.
 */
#include "core/events/event_dispatcher.h"

#include "core/events/app_events.h"
#include "engine/loop/engine.h"
#include "platform/journal.h"
#include "platform/platform.h"

namespace qv {

void EventDispatcher::EventSequence::Visit(const SequenceVisitor& visit) {
    const std::scoped_lock lock(mutex);
    visit(listeners);
}

void EventDispatcher::OnInitializationCompleted() {
    AddListener(events::kCmdRunOnMainThread, this, [](const CommandEvent& event) {
        // The action goes to the main queue even when the trigger comes from the main thread. The
        // event is captured by value, as the reference ends with the delivery.
        Engine::Current().GetMainQueue().Post([event] { event.Execute(); });
    });
    SetReady();
}

void EventDispatcher::EditSequence(std::string_view name, bool create, const SequenceVisitor& edit) {
    if (EventSequence* sequence = FindSequence(name, create)) sequence->Visit(edit);
}

void EventDispatcher::Deliver(std::string_view name, float delay, SequenceVisitor deliver) {
    OnMainThread(
        [name = std::string(name)] { Platform::Current().GetJournal().Add(Journal::kEvents, name); });

    // An event with no entry ends here, even a delayed one, so a first listener added during the
    // delay misses it. With an entry, the listeners present when the delay ends are the ones
    // called.
    EventSequence* sequence = FindSequence(name, false);
    if (!sequence) return;
    if (delay <= 0) return sequence->Visit(deliver);
    OnMainThread([this, delay, sequence, deliver = std::move(deliver)] {
        CallAfter(*this, delay, [sequence, deliver] { sequence->Visit(deliver); });
    });
}

EventDispatcher::EventSequence* EventDispatcher::FindSequence(std::string_view name, bool create) {
    // Covers the lookup alone. This mutex is not recursive, so holding it during a delivery would
    // deadlock a listener that adds or triggers something.
    const std::scoped_lock lock(_eventsMutex);
    if (const auto known = _events.find(name); known != _events.end()) return &known->second;
    return create ? &_events[std::string(name)] : nullptr;
}

void EventDispatcher::OnMainThread(Action action) {
    if (std::this_thread::get_id() == _mainThread) return action();
    Engine::Current().GetMainQueue().Post(Guard(std::move(action)));
}

void EventDispatcher::ScheduleEventCommand(QueueName name, CommandPtr command, bool force) {
    CommandQueue& queue = _commandEvents[std::string(name.text)];
    // The flag covers all queues, so force also puts a command first when a different queue is
    // running. Scheduling never starts a queue.
    queue.insert(force && _isQueueRunning ? queue.begin() : queue.end(), std::move(command));
}

void EventDispatcher::TriggerEventCommands(QueueName name, Action onComplete) {
    const auto queue = _commandEvents.find(name.text);
    // When another queue is running, this one keeps its commands for a later trigger, although
    // onComplete is called now.
    if (queue == _commandEvents.end() || _isQueueRunning) return Call(onComplete);
    _isQueueRunning = true;
    ExecuteEventQueue(queue->second, onComplete);
}

void EventDispatcher::ExecuteEventQueue(CommandQueue& queue, const Action& onComplete) {
    if (queue.empty()) {
        // In this order, so that the completion can start the next queue.
        _isQueueRunning = false;
        return Call(onComplete);
    }
    const CommandPtr command = std::move(queue.front());
    // Removed before it runs, so a command it schedules with force lands ahead of the ones still
    // waiting.
    queue.pop_front();
    // onComplete is captured by copy because the completion may come after the caller's Action is
    // gone.
    ExecuteOnce(command, Guard([this, &queue, onComplete] { ExecuteEventQueue(queue, onComplete); }));
}

}  // namespace qv
