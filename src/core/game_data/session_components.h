/*
 * Holds values for other code to read: a screen trigger and two game counters. Readers go through
 * ISharedData and IGameStatistic, and neither component offers a public setter. The fields are not
 * listed in QV_FIELDS, and a new component starts from None and zero.
 */
#pragma once

#include "core/components/base_behaviour.h"
#include "core/events/i_event_dispatcher.h"
#include "core/game_data/i_game_data.h"
#include "core/registry/services.h"

namespace qv {

class SharedDataComponent final : public BaseBehaviour, public IInitializable, public ISharedData {
public:
    void Initialize() override;
    ScreenTriggerType ScreenTrigger() const override { return _screenTrigger; }

private:
    Service<IEventDispatcher> _eventDispatcher;
    ScreenTriggerType _screenTrigger = ScreenTriggerType::None;
};

class GameStatisticComponent final : public BaseBehaviour, public IInitializable, public IGameStatistic {
public:
    void Initialize() override;
    int GamesStarted() const override { return _gamesStarted; }
    int GamesFinished() const override { return _gamesFinished; }

private:
    Service<IEventDispatcher> _eventDispatcher;
    int _gamesStarted = 0;
    int _gamesFinished = 0;
};

}  // namespace qv
