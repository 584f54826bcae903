#pragma once

#include <coroutine>
#include <exception>
#include <optional>
#include <stdexcept>

#include "engine/base/object.h"

namespace qv {

template <class T>
class Task;

// A step-wise routine: a coroutine that runs on the main thread and lets frames pass at each
// `co_await`. It does nothing until it is started on an owner or awaited by another routine.
//
// Take parameters by value, and never make a capturing lambda a coroutine: references and captures
// are gone after the first wait. A routine that is a method of an Object ends when that object is
// destroyed, and whoever awaits it goes on.
using Routine = Task<void>;

namespace detail {

struct PromiseBase;

// One started routine with the chain of routines that it is awaiting.
struct Fiber {
    bool IsOver() const { return isStopped || !owner.IsAlive(); }

    Lifetime owner;
    std::coroutine_handle<> root;
    PromiseBase* leaf = nullptr;
    std::function<bool()> isReady;  // empty: the leaf can go on at once
    std::function<void(const std::exception&)> onError;
    bool isStopped = false;
};

struct PromiseBase {
    // The scheduler resumes whichever routine is the leaf, so chains of any length use no stack.
    struct ReturnToCaller : std::suspend_always {
        template <class Promise>
        void await_suspend(std::coroutine_handle<Promise> self) noexcept {
            if (self.promise().caller) self.promise().fiber->leaf = self.promise().caller;
        }
    };

    std::suspend_always initial_suspend() noexcept { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void unhandled_exception() { error = std::current_exception(); }

    std::coroutine_handle<> self;
    Fiber* fiber = nullptr;
    PromiseBase* caller = nullptr;
    Lifetime subject;
    std::exception_ptr error;
};

template <class T>
struct Result {
    void return_value(T result) { value.emplace(std::move(result)); }
    T Take() {
        if (!value) throw std::runtime_error("the object that was to give a result has been destroyed");
        return std::move(*value);
    }
    std::optional<T> value;
};

template <>
struct Result<void> {
    void return_void() {}
    void Take() {}
};

}  // namespace detail

// A routine that gives a result to the routine that awaits it. Its errors reach that routine too.
template <class T>
class [[nodiscard]] Task {
public:
    struct promise_type : detail::PromiseBase, detail::Result<T> {
        promise_type() = default;

        template <class Self, class... Params>
            requires std::is_convertible_v<Self*, const Object*>
        explicit promise_type(Self& object, Params&...) {
            subject = LifetimeOf(&object);
        }

        Task get_return_object() {
            self = std::coroutine_handle<promise_type>::from_promise(*this);
            return Task(this);
        }
    };

    Task(Task&& other) noexcept : _promise(std::exchange(other._promise, nullptr)) {}
    Task& operator=(Task&& other) noexcept {
        std::swap(_promise, other._promise);
        return *this;
    }
    ~Task() {
        if (_promise) _promise->self.destroy();
    }

    bool await_ready() const noexcept { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> caller) {
        _promise->caller = &caller.promise();
        _promise->fiber = caller.promise().fiber;
        _promise->fiber->leaf = _promise;
    }
    T await_resume() {
        if (_promise->error) std::rethrow_exception(_promise->error);
        return _promise->Take();
    }

private:
    friend class RoutineScheduler;
    explicit Task(promise_type* promise) : _promise(promise) {}

    promise_type* _promise;
};

}  // namespace qv
