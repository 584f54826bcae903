/*
 * Calls for attention to a hint after idle time or repeated failed words, using one timer for
 * both. While a nudge for failed words is pending, the idle timer cannot postpone it.
 */
#include "game/hints/hint_nudge.h"

namespace qv::game {

void HintNudge::NewHintOfferTimer() {
    if (!_isPending) NudgeAfter(kIdleSeconds);
}

void HintNudge::TryOfferUseHintOnWordFail() {
    if (++_tryCounter < kFailedTries) return;
    _tryCounter = 0;
    _isPending = true;
    NudgeAfter(1);
}

void HintNudge::ForceResetHintOffer() {
    _tryCounter = 0;
    _isPending = false;
    _timer.Stop();
}

void HintNudge::NudgeAfter(double seconds) {
    _timer.Stop();
    _timer = CallAfter(*this, seconds, [this] { MakeAttentionOnHint(); });
}

void HintNudge::MakeAttentionOnHint() {
    _onNudge();
    // Must come first, as NewHintOfferTimer does nothing while _isPending is set.
    ForceResetHintOffer();
    NewHintOfferTimer();
}

}  // namespace qv::game
