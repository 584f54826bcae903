/*
 * Holds the one component that is being pressed, and forgets it when the game screen or the app's
 * state changes.
 */
#include "ui/buttons/ui_listener.h"

#include "core/events/app_events.h"
#include "core/events/i_event_dispatcher.h"
#include "core/registry/services.h"
#include "engine/loop/engine.h"

namespace qv {

void UiListenerComponent::OnCreate() {
    SingletonBehaviour::OnCreate();
    // An instance that did not survive its base's creation must not subscribe.
    if (!IsAlive()) return;
    Service<IEventDispatcher>()->AddListener(events::kGameScreenTriggerChanged, this,
                                             [this] { _current = nullptr; });
    Engine::Current().OnFocus.Add(this, [this](bool hasFocus) { SetAppPaused(!hasFocus); });
    Engine::Current().OnPause.Add(this, &UiListenerComponent::SetAppPaused);
}

void UiListenerComponent::Track(IUiTrackComponent* component) {
    if (!_current) _current = component;
}

void UiListenerComponent::Untrack(IUiTrackComponent* component) {
    if (_current == component) _current = nullptr;
}

void UiListenerComponent::SetAppPaused(bool isPaused) {
    // Focus and pause both feed this flag. Only the step from paused to running clears the lock; a
    // repeated report changes nothing.
    if (std::exchange(_isAppPaused, isPaused) && !isPaused) _current = nullptr;
}

}  // namespace qv
