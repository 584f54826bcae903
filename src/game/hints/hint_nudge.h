#pragma once

#include "engine/routine/routine.h"

namespace qv::game {

// Decides when to remind a player who is idle, or keeps missing, that there are hints.
class HintNudge final : public Object {
public:
    static constexpr double kIdleSeconds = 20;
    static constexpr int kFailedTries = 5;

    explicit HintNudge(Action onNudge) : _onNudge(std::move(onNudge)) {}

    // The player has done something: the idle time starts anew, unless a nudge is about to come anyway.
    void NewHintOfferTimer();

    void TryOfferUseHintOnWordFail();
    void DropHintOfferCounter() { _tryCounter = 0; }

    // Nothing more comes until the player acts again.
    void ForceResetHintOffer();

private:
    void NudgeAfter(double seconds);
    void MakeAttentionOnHint();

    Action _onNudge;
    RoutineHandle _timer;
    int _tryCounter = 0;
    bool _isPending = false;
};

}  // namespace qv::game
