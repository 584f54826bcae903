#pragma once

#include "core/components/singleton_behaviour.h"

namespace qv {

class IUiTrackComponent : public virtual IComponent {};

// The press lock: one button at a time can be pressed in the whole app.
class IUiListener {
public:
    virtual ~IUiListener() = default;
    virtual IUiTrackComponent* Current() const = 0;

    // Takes the lock if it is free; gives it up if it is this component's.
    virtual void Track(IUiTrackComponent* component) = 0;
    virtual void Untrack(IUiTrackComponent* component) = 0;
};

// Drops the lock when the screen changes and when the app comes back from the background.
class UiListenerComponent final : public SingletonBehaviour<UiListenerComponent>, public IUiListener {
public:
    static IUiListener* GetInstance() { return Instance(); }

    IUiTrackComponent* Current() const override { return _current; }
    void Track(IUiTrackComponent* component) override;
    void Untrack(IUiTrackComponent* component) override;

private:
    void OnCreate() override;
    void SetAppPaused(bool isPaused);

    Handle<IUiTrackComponent> _current;
    bool _isAppPaused = false;
};

}  // namespace qv
