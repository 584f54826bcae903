#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace qv {

using Action = std::function<void()>;

// Calls an optional callback.
template <class... Params, class... Args>
void Call(const std::function<void(Params...)>& callback, Args&&... args) {
    if (callback) callback(std::forward<Args>(args)...);
}

// Tells whether an object still exists. A default one watches nothing and never ends.
class Lifetime {
public:
    bool IsAlive() const { return !_alive || *_alive; }
    bool operator==(const Lifetime&) const = default;

private:
    friend class Object;
    std::shared_ptr<bool> _alive;
};

// Base of everything that can own listeners, routines and tweens, or be held by a Handle: nodes,
// components, and any plain class that needs it. Main thread only.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    bool IsAlive() const { return _lifetime.IsAlive(); }
    const Lifetime& GetLifetime() const { return _lifetime; }
    int GetInstanceId() const { return _instanceId; }

    // Wraps a callback that captures `this` before it is handed to somebody who may outlive us.
    template <class F>
    auto Guard(F callback) const {
        return [ lifetime = _lifetime, callback = std::move(callback) ](auto&&... args) mutable
            requires std::is_invocable_v<F&, decltype(args)...>
        {
            if (lifetime.IsAlive()) callback(std::forward<decltype(args)>(args)...);
        };
    }

protected:
    // From here on handles read as none, though the memory may stay until the end of the frame.
    void EndLifetime() { *_lifetime._alive = false; }

private:
    Lifetime _lifetime;
    int _instanceId;
};

namespace detail {
[[noreturn]] void ThrowEmptyHandle();
const Lifetime& LifetimeOrThrow(const Object* object);
}  // namespace detail

// Also works through an interface, provided that the class behind it is an Object.
template <class T>
const Lifetime& LifetimeOf(const T* object) {
    if constexpr (std::is_convertible_v<const T*, const Object*>) {
        return static_cast<const Object*>(object)->GetLifetime();
    } else {
        return detail::LifetimeOrThrow(dynamic_cast<const Object*>(object));
    }
}

// A weak pointer to an Object, by its class or by any of its interfaces. It reads as null once the
// object is destroyed; going through an empty handle raises an error instead of crashing.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) : _object(object), _lifetime(object ? LifetimeOf(object) : Lifetime{}) {}

    T* Get() const { return _lifetime.IsAlive() ? _object : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!Get()) detail::ThrowEmptyHandle();
        return *_object;
    }

private:
    T* _object = nullptr;
    Lifetime _lifetime;
};

}  // namespace qv
