#pragma once

#include <memory>

#include "engine/base/object.h"

namespace qv {

// The way back from other threads. What is posted runs at the start of a later frame.
class MainQueue {
    struct State;

public:
    // The promise of one result from another thread. Results of one frame run in the order in which
    // their tickets were taken, and in a repeatable run the frame waits for every open ticket.
    // Dropping a ticket closes it. It may outlive the queue.
    class Ticket {
    public:
        Ticket() = default;
        Ticket(Ticket&&) noexcept = default;
        Ticket& operator=(Ticket&& other) noexcept;
        ~Ticket();

        void Post(Action action);

    private:
        friend class MainQueue;
        std::shared_ptr<State> _state;
        long _number = 0;
    };

    MainQueue();
    ~MainQueue();

    // Both are safe from any thread.
    void Post(Action action);
    Ticket Reserve();

    void WaitForTickets();
    void Drain();

private:
    std::shared_ptr<State> _state;
};

}  // namespace qv
