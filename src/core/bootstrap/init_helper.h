#pragma once

#include "engine/base/object.h"

namespace qv {

// Calls back once, when `count` parts have reported. Copies share the count, and a copy can itself be
// handed out as a completion callback:
//
//     const InitHelper latch(2, Guard([this] { Start(); }));
//     grid->Show(latch);
//     wheel->Show(latch);
class InitHelper {
public:
    InitHelper(int count, Action callback)
        : _state(std::make_shared<State>(State{count, std::move(callback)})) {}

    void Ready() const {
        if (--_state->count <= 0) Call(std::exchange(_state->callback, nullptr));
    }
    void operator()() const { Ready(); }

private:
    struct State {
        int count;
        Action callback;
    };
    std::shared_ptr<State> _state;
};

}  // namespace qv
