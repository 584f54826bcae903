/*
 * Declares the component behind IRewardedWordController: event handlers choose a word and pay for
 * it, while the public queries let other code ask about it. Both sides work on one stored Data
 * record through Entry(), so a change of active language switches to another progress entry at
 * once.
 */
#pragma once

#include "core/components/base_behaviour.h"
#include "core/events/app_events.h"
#include "core/events/i_event_dispatcher.h"
#include "core/events/level_events.h"
#include "core/features/rewarded_word/i_rewarded_word_controller.h"
#include "core/localization/i_localization_controller.h"
#include "core/player/i_player_data_controller.h"
#include "core/records/storage_data_provider.h"
#include "core/registry/services.h"
#include "features/rewarded_word/rewarded_word_progress.h"

namespace qv::rewarded_word {

// Now and then picks an untouched word of the level, and pays for each of its letters as it is uncovered.
class RewardedWordComponent final : public BaseBehaviour,
                                    public IInitializable,
                                    public IRewardedWordController {
public:
    struct Data {
        static constexpr std::string_view kKey =
            "modules.game.features.rewardedWord.controllers.RewardedWordComponent+Data";

        SystemLanguage activeLanguage = SystemLanguage::English;
        // At most one entry per language, added on first use.
        std::vector<RewardedWordProgressModel> progress;
        QV_FIELDS(activeLanguage, progress)

        // The active language's entry, added if there is none.
        RewardedWordProgressModel& Progress();
    };

    void Initialize() override;

    bool IsEnable() const override;
    bool InProgress() const override;
    bool IsRewardedWord(const Word& word) const override;
    bool IsRewardedLetter(const Letter& letter) const override;
    // Empty when the feature is off or no word runs, otherwise the letters still to be paid.
    std::vector<Letter> GetUncompletedLetters() const override;

private:
    // Const here covers the component only: the result is mutable, and the call can append an
    // entry to the stored data.
    RewardedWordProgressModel& Entry() const { return _data->Progress(); }
    void SetLanguage(SystemLanguage language);
    void DropMisfitWord();

    void OnShowLevelRequest();
    void TryChooseWord(int level, const CrosswordProgress& progress);
    void OnScreenTriggerChanged(const ScreenTriggerEvent& event);
    void OnLevelComplete();

    void EnableCrosswordEvents();
    void DisableCrosswordEvents();
    void OnLetterOpen(const LetterOpenEvent& event);
    void OnWordComplete(const WordCompleteEvent& event);
    void PayFor(const std::vector<Letter>& uncovered);

    StorageDataProvider<Data> _data;
    Service<IEventDispatcher> _eventDispatcher;
    Service<IPlayerDataController> _playerDataController;
    Service<ILocalizationController> _localizationController;
    // True while the letter and word listeners are attached, which keeps them from being added
    // twice.
    bool _crosswordEventsEnable = false;
};

}  // namespace qv::rewarded_word
