/*
 * Carries actions from other threads to the thread that calls Drain. Reserve numbers a ticket and
 * counts it as open; posting to the ticket or dropping it closes it, and Drain runs the posted
 * actions in number order. Tickets share State with the queue, and its mutex guards the fields.
 */
#include "engine/loop/main_queue.h"

#include <condition_variable>
#include <map>
#include <mutex>

#include "engine/base/log.h"

namespace qv {

struct MainQueue::State {
    std::mutex mutex;
    std::condition_variable ticketClosed;
    std::map<long, Action> posted;
    long lastNumber = 0;
    int openTickets = 0;
};

MainQueue::Ticket& MainQueue::Ticket::operator=(Ticket&& other) noexcept {
    Post(nullptr);
    _state = std::move(other._state);
    _number = other._number;
    return *this;
}

MainQueue::Ticket::~Ticket() {
    Post(nullptr);
}

void MainQueue::Ticket::Post(Action action) {
    // Taking _state out makes a later Post, or the destructor, do nothing, so a ticket is counted
    // down once. The local pointer is declared before the lock, so State outlives the unlocking.
    const std::shared_ptr<State> state = std::move(_state);
    if (!state) return;
    const std::scoped_lock lock(state->mutex);
    if (action) state->posted.emplace(_number, std::move(action));
    --state->openTickets;
    state->ticketClosed.notify_all();
}

MainQueue::MainQueue() : _state(std::make_shared<State>()) {}

MainQueue::~MainQueue() = default;

void MainQueue::Post(Action action) {
    Reserve().Post(std::move(action));
}

MainQueue::Ticket MainQueue::Reserve() {
    const std::scoped_lock lock(_state->mutex);
    ++_state->openTickets;
    Ticket ticket;
    ticket._state = _state;
    ticket._number = ++_state->lastNumber;
    return ticket;
}

void MainQueue::WaitForTickets() {
    std::unique_lock lock(_state->mutex);
    _state->ticketClosed.wait(lock, [this] { return _state->openTickets == 0; });
}

void MainQueue::Drain() {
    std::map<long, Action> due;
    {
        const std::scoped_lock lock(_state->mutex);
        // Swapped out so that the actions run unlocked: one may post again, and that waits for the
        // next Drain.
        due.swap(_state->posted);
    }
    for (const auto& [number, action] : due) log::Catching("MainQueue", action);
}

}  // namespace qv
