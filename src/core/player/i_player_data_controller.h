#pragma once

#include "core/player/player_data.h"
#include "core/rewards/reward.h"
#include "core/skins/skin.h"
#include "engine/base/signal.h"

namespace qv {

struct TaskIds {
    int chapter = 1;
    int level = 1;  // inside the chapter
    int total = 1;  // the level counter

    bool operator==(const TaskIds&) const = default;
};

// The one owner of the player's wallet and of their place in the level set. Every change is saved.
class IPlayerDataController {
public:
    virtual ~IPlayerDataController() = default;

    virtual bool IsInitialized() const = 0;

    // --- The wallet

    virtual const qv::PlayerData& PlayerData() const = 0;

    // Each stock that has an entry, with its terms.
    virtual std::vector<ConcreteHint> PlayerHints() const = 0;

    // `isSilent` leaves out PlayerDataChanged, for a caller that animates the coins counter itself and
    // then calls TriggerDataChangedEvent.
    virtual void CollectCoins(int value, bool isSilent) = 0;
    virtual void CollectReward(const Reward& reward, bool isSilent) = 0;
    virtual void CollectReward(const std::vector<Reward>& rewards, bool isSilent) = 0;
    virtual void TriggerDataChangedEvent() = 0;

    // The new total, not an increment.
    virtual void UpdateHappiness(int value) = 0;

    // Pays for one hint and puts it in the stock.
    virtual bool TryBuy(HintType type) = 0;
    virtual bool TryUseHint(HintType type) = 0;

    // Sends the coins and the happiness to the game server.
    virtual void UpdateRemotePlayer() = 0;

    // --- The skin

    virtual Skin GetActiveSkin() const = 0;
    virtual Skin GetPreviousSkin() const = 0;
    virtual void SetSkin(int chapterId) = 0;

    // --- Progress, in the active language

    // The stored progress in the crossword; null before the first one.
    virtual const qv::ChapterProgress* ChapterProgress() const = 0;

    // The current level's number, counted from 1 across chapters.
    virtual int LocalizedLevel() const = 0;

    // The level counters of all languages together.
    virtual int GetCompleteTasksSum() const = 0;

    // Chosen at start-up and at each "GAME_SHOW_LEVEL_REQUEST", which moves on from a finished crossword
    // before any other listener hears it. Nothing once the last level is finished.
    virtual std::optional<ConcreteCrossword> GetCurrentTask() const = 0;

    // The crossword to play: the stored one, or the one after it once that is finished. `total` is the
    // stored counter either way.
    virtual TaskIds GetCurrentTaskIds() const = 0;

    // The crossword after the stored one, finished or not.
    virtual TaskIds GetNextTaskIds() const = 0;
    virtual bool NextTaskExists() const = 0;

    // Whether GetCurrentTask is its chapter's last level.
    virtual bool NextLevelIsNewChapter() const = 0;

    virtual void CompleteWord(const Word& word) = 0;
    virtual void CompleteAdditionalWord(const std::string& word) = 0;
    virtual void SetLetterOpened(const Letter& letter) = 0;

    // The testers' jump; false if there is no such level. GetCurrentTask follows at the next request.
    virtual bool TrySetTask(int chapter, int level) = 0;

    // Something in the wallet is to be read again.
    Signal<> PlayerDataChanged;
    Signal<int /*current*/, int /*previous*/> OnCoinsChanged;
    Signal<int /*current*/, int /*previous*/> OnHappinessChanged;
    Signal<const Hint& /*current*/, int /*previousAmount*/> OnHintsChanged;
    Signal<const Skin&> SkinChanged;
    Signal<const Skin&> CheatSkinChanged;  // after SkinChanged, by TrySetTask only
};

}  // namespace qv
