/*
 * Keeps the current screen and the level counts of this run up to date from game events, once
 * Initialize has subscribed.
 */
#include "core/game_data/session_components.h"

#include "core/events/level_events.h"

namespace qv {

void SharedDataComponent::Initialize() {
    _eventDispatcher->AddListener(
        events::kGameScreenTriggerChanged, this,
        [this](const ScreenTriggerEvent& event) { _screenTrigger = event.screenTrigger; });
}

void GameStatisticComponent::Initialize() {
    // A level counts as started when its start is complete, but as finished as soon as its finish
    // begins.
    _eventDispatcher->AddListener(events::kGameLevelStartComplete, this, [this] { ++_gamesStarted; });
    _eventDispatcher->AddListener(events::kGameLevelFinishBegin, this, [this] { ++_gamesFinished; });
}

}  // namespace qv
