#pragma once

#include "features/quests/quests_dialogs.h"
#include "ui/dialogs/dialog_component.h"
#include "ui/rewards/reward_components.h"

namespace qv::quests {

class QuestsCollectRewardDialog final : public DialogComponent, public IQuestsCollectRewardDialog {
public:
    static constexpr int kCollectSound = 2;

    // For a pack whose id has no gift box, the opening is cancelled.
    IQuestsCollectRewardDialog& Set(const MonthlyQuestReward& pack) override;

    CanvasGroup* otherCanvasGroup = nullptr;           // everything but the box
    std::vector<RewardComponentUI*> rewardComponents;  // one for each type, in the order of flight
    std::vector<RewardBoxComponentUI*> giftboxComponents;

private:
    void OnWillShow() override;
    void OnShowBegin() override;
    void OnHideBegin() override;
    Routine Reveal();

    RewardBoxComponentUI* _giftbox = nullptr;
    std::vector<RewardComponentUI*> _items;
    RoutineHandle _reveal;
};

QuestsCollectRewardDialog& BuildQuestsCollectRewardDialog(Node& root);

}  // namespace qv::quests
