#pragma once

#include <map>
#include <mutex>
#include <thread>

#include "core/bootstrap/bootstrap_item.h"
#include "core/events/i_event_dispatcher.h"

namespace qv {

class EventDispatcher final : public BootstrapItem<EventDispatcher, IEventDispatcher> {
public:
    void ScheduleEventCommand(QueueName name, CommandPtr command, bool force = false) override;
    void TriggerEventCommands(QueueName name, Action onComplete) override;

private:
    struct EventSequence {
        void Visit(const SequenceVisitor& visit);

        std::any listeners;

        // Held through a whole delivery, during which a listener may trigger, add and remove.
        std::recursive_mutex mutex;
    };

    void OnInitializationCompleted() override;
    void EditSequence(std::string_view name, bool create, const SequenceVisitor& edit) override;
    void Deliver(std::string_view name, float delay, SequenceVisitor deliver) override;

    EventSequence* FindSequence(std::string_view name, bool create);
    void OnMainThread(Action action);
    void ExecuteEventQueue(CommandQueue& queue, const Action& onComplete);

    // Neither map ever loses an entry, so references into them stay good.
    std::map<std::string, EventSequence, std::less<>> _events;
    std::map<std::string, CommandQueue, std::less<>> _commandEvents;
    std::mutex _eventsMutex;
    std::thread::id _mainThread = std::this_thread::get_id();

    // One flag for all queues: two queues' pop-ups must never be up together.
    bool _isQueueRunning = false;
};

}  // namespace qv
