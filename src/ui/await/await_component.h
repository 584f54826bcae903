#pragma once

#include "core/components/container_component.h"
#include "engine/tween/tween.h"

namespace qv {

class Image;

class IAwaitComponent {
public:
    virtual ~IAwaitComponent() = default;

    // After a time-out this stays true until the overlay has gone; after Stop it is false at once.
    virtual bool IsRunning() const = 0;

    // While it is running this does nothing, and both actions are dropped.
    virtual void ShowAndRunTimer(float time, Action onShowComplete, Action onTimeOut) = 0;

    // Either way `onTimeOut` is never called.
    virtual void Stop(Action callback = nullptr) = 0;
    virtual void HideImmediately() = 0;
};

// The busy overlay: dims the screen and turns an indicator until it is stopped or its time is up.
class AwaitComponent final : public ContainerComponent, public IAwaitComponent {
public:
    bool IsRunning() const override { return _isRunning; }
    void ShowAndRunTimer(float time, Action onShowComplete, Action onTimeOut) override;
    void Stop(Action callback = nullptr) override;
    void HideImmediately() override;

    Image* bgImg = nullptr;
    Image* processImg = nullptr;

private:
    void OnEnable() override;
    Routine RunTimer(float time, Action onTimeOut);
    void ShowOverlay(Action onComplete);
    Tween HideOverlay();
    void StopTimer();

    RoutineHandle _process;
    bool _isRunning = false;
    int _showCount = 0;
};

// `root` covers the window. While the overlay is up it takes every tap.
AwaitComponent& BuildAwaitOverlay(Node& root);

}  // namespace qv
