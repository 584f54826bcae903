#pragma once

#include "core/features/quests/quest_id.h"
#include "core/hints/hint.h"
#include "engine/base/signal.h"

namespace qv::quests {

// Knows what each kind of quest counts. The player's actions go into the trigger lists, and come out as
// increments for the quests that listen.
class QuestCounters {
public:
    using Count = std::function<void(int increment)>;

    // An unknown id never counts.
    void Listen(QuestId id, const Count& count);
    void Clear();

    // Makes up one action that this kind counts. Other quests of the same trigger hear it too.
    void Simulate(QuestId id) const;

    Signal<bool /*isCleanWin*/, bool /*useShuffle*/> OnLevelComplete;
    Signal<const std::string&> OnGuessWord;
    Signal<const std::string&> OnGuessAdditionalWord;
    Signal<int /*current*/, int /*previous*/> OnEarnPoints;
    Signal<const Hint&, int /*previousAmount*/> OnUseHint;
    Signal<> OnCatchButterfly;
    Signal<> OnWonderWheelSpin;
    Signal<> OnRewardedVideoWatched;
};

}  // namespace qv::quests
