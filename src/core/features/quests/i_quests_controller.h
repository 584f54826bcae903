#pragma once

#include <memory>

#include "core/features/quests/concrete_monthly_quest.h"
#include "core/features/quests/quests_settings_config.h"
#include "engine/base/signal.h"

namespace qv {

class IQuestsController {
public:
    virtual ~IQuestsController() = default;

    // After every count, claim and rollover.
    Signal<> OnQuestsChanged;

    // The player pressed a quest's go button to play a level, and the dialog has hidden.
    Signal<> OnStartLevelIntent;

    virtual const QuestsSettings& Settings() const = 0;

    // Null below the required level (the level-complete screen counts as the next level) and while no
    // month is active.
    virtual std::shared_ptr<const ConcreteMonthlyQuest> ActiveProgress() const = 0;

    // `onHideComplete` is called exactly once, even if the dialog does not open.
    virtual void ShowQuestsDialog(Action onHideComplete = nullptr) = 0;

    // Opens the monthly panel if a pack waits to be claimed; otherwise calls `onFail` at once.
    virtual void TryAutoShowQuestsDialog(Action onFail, Action onHideComplete) = 0;

    virtual void SetMonthlyBadgeShown() = 0;
};

}  // namespace qv
