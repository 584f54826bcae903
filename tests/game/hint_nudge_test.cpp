/*
 * Counts the nudges that offer a hint, which come from two sources: a timer of idle time that each
 * action restarts, and a run of failed words.
 */
#include "game/hints/hint_nudge.h"

#include "support/engine_test.h"

namespace qv::game {
namespace {

class HintNudgeTest : public test::EngineTest {
protected:
    void Fail(int times) {
        for (int i = 0; i < times; ++i) {
            nudge.NewHintOfferTimer();
            nudge.TryOfferUseHintOnWordFail();
        }
    }

    int nudges = 0;
    HintNudge nudge{[this] { ++nudges; }};
};

TEST_F(HintNudgeTest, RepeatsWhileThePlayerIsIdleButOnlyAfterAFirstAction) {
    RunSeconds(25);
    nudge.NewHintOfferTimer();
    RunSeconds(15);
    nudge.NewHintOfferTimer();
    // Restarted at 40 s, the timer is 19 s old here, just short of its 20 s; at 41 s it has fired
    // twice.
    RunSeconds(19);
    EXPECT_EQ(nudges, 0);
    RunSeconds(22);
    EXPECT_EQ(nudges, 2);
    nudge.ForceResetHintOffer();
    RunSeconds(25);
    EXPECT_EQ(nudges, 2);
}

TEST_F(HintNudgeTest, ComesASecondAfterFiveMissesInARowWhateverThePlayerDoesThen) {
    Fail(4);
    nudge.DropHintOfferCounter();
    Fail(4);
    RunSeconds(2);
    EXPECT_EQ(nudges, 0);
    Fail(1);
    // Restarting the idle timer must not cancel the nudge already due.
    nudge.NewHintOfferTimer();
    RunSeconds(1.1);
    EXPECT_EQ(nudges, 1);
}

}  // namespace
}  // namespace qv::game
