#pragma once

#include <any>
#include <vector>

#include "engine/base/object.h"

namespace qv {

enum class Subscription : int { None = 0 };

// One callback, the object it belongs to, and an identity by which it can be found again. The
// callback may take all of the arguments or none.
template <class... Args>
class Listener {
public:
    template <class Owner, class F>
    Listener(Owner* owner, F callback) : _owner(LifetimeOf(owner)) {
        if constexpr (std::is_member_function_pointer_v<F>) {
            _method = callback;
            _isSame = [](const std::any& a, const std::any& b) {
                const F* other = std::any_cast<F>(&b);
                return other && *other == std::any_cast<F>(a);
            };
            _call = [owner, callback]([[maybe_unused]] Args... args) {
                if constexpr (std::is_invocable_v<F, Owner*, Args...>) {
                    (owner->*callback)(args...);
                } else {
                    (owner->*callback)();
                }
            };
        } else {
            Wrap(std::move(callback));
        }
    }

    // Without an owner: for callbacks that capture only values, and for tests.
    template <class F>
        requires std::is_invocable_v<F&, Args...> || std::is_invocable_v<F&>
    explicit Listener(F callback) {
        Wrap(std::move(callback));
    }

    const Lifetime& Owner() const { return _owner; }
    bool IsSameMethod(const Listener& other) const {
        return _isSame && _owner == other._owner && _isSame(_method, other._method);
    }
    void Deliver(Args... args) const {
        if (_call && _owner.IsAlive()) _call(args...);
    }

private:
    template <class F>
    void Wrap(F callback) {
        if constexpr (std::is_invocable_v<F&, Args...>) {
            _call = std::move(callback);
        } else {
            _call = [call = Action(std::move(callback))](Args...) { Call(call); };
        }
    }

    Lifetime _owner;
    std::any _method;
    bool (*_isSame)(const std::any&, const std::any&) = nullptr;
    std::function<void(Args...)> _call;
};

// The multicast type behind every callback list. It delivers over a snapshot, allows duplicates and
// skips listeners whose owner is gone. An error in a listener ends the delivery and reaches the caller.
//
//     button->ClickAction.Add(this, &Shop::OnBuy);
//     button->ClickAction.Remove(this, &Shop::OnBuy);
//     dialog->OnHideComplete.Add(this, [this] { Next(); });
template <class... Args>
class Signal {
public:
    template <class Owner, class F>
    Subscription Add(Owner* owner, F callback) {
        return Add(Listener<Args...>(owner, std::move(callback)));
    }
    template <class F>
    Subscription Add(F callback) {
        return Insert(Listener<Args...>(std::move(callback)), false);
    }
    Subscription AddFirst(Listener<Args...> listener) { return Insert(std::move(listener), true); }

    // Removes the first occurrence of that method of that object.
    template <class Owner, class Method>
        requires std::is_member_function_pointer_v<Method>
    void Remove(Owner* owner, Method method) {
        Remove(Listener<Args...>(owner, method));
    }
    void Remove(const Listener<Args...>& listener) {
        bool isFound = false;
        Rebuild([&](const Entry& entry) {
            return entry.listener.IsSameMethod(listener) && !std::exchange(isFound, true);
        });
    }
    void Remove(Subscription subscription) {
        Rebuild([&](const Entry& entry) { return entry.subscription == subscription; });
    }
    void RemoveAll(const Object* owner) {
        Rebuild([&](const Entry& entry) { return entry.listener.Owner() == owner->GetLifetime(); });
    }
    void Clear() { _entries.reset(); }
    bool IsEmpty() const { return !_entries || _entries->empty(); }

    void Invoke(Args... args) const { Deliver(_entries, args...); }

    // For one-shot lists: empties the list, then runs what it held. Listeners added meanwhile stay.
    void InvokeOnce(Args... args) { Deliver(std::exchange(_entries, nullptr), args...); }

private:
    struct Entry {
        Listener<Args...> listener;
        Subscription subscription;
    };
    using Entries = std::vector<std::shared_ptr<const Entry>>;

    // By value: the snapshot must outlive a listener that changes or destroys the signal.
    static void Deliver(std::shared_ptr<const Entries> snapshot, Args... args) {
        if (!snapshot) return;
        for (const auto& entry : *snapshot) entry->listener.Deliver(args...);
    }

    Subscription Insert(Listener<Args...> listener, bool isFirst) {
        const auto subscription = static_cast<Subscription>(++_lastSubscription);
        Entries& entries = Rebuild([](const Entry&) { return false; });
        entries.insert(isFirst ? entries.begin() : entries.end(),
                       std::make_shared<const Entry>(Entry{std::move(listener), subscription}));
        return subscription;
    }

    // Replaces the list with a copy that lacks the matching entries and those of dead owners.
    Entries& Rebuild(const std::function<bool(const Entry&)>& isDropped) {
        auto kept = std::make_shared<Entries>();
        if (_entries) {
            for (const auto& entry : *_entries) {
                if (entry->listener.Owner().IsAlive() && !isDropped(*entry)) kept->push_back(entry);
            }
        }
        _entries = kept;
        return *kept;
    }

    std::shared_ptr<const Entries> _entries;
    int _lastSubscription = 0;
};

extern template class Signal<>;

}  // namespace qv
