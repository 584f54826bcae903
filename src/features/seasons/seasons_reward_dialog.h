#pragma once

#include "engine/effects/particle_system.h"
#include "features/seasons/season_dialogs.h"
#include "ui/dialogs/dialog_component.h"
#include "ui/rewards/reward_components.h"

namespace qv::seasons {

// Takes no taps in all its short life, so it has a sequence of its own.
class SeasonsRewardDialog final : public DialogComponent, public ISeasonsRewardDialog {
public:
    ISeasonsRewardDialog& Set(const std::vector<Reward>& rewards) override;
    void Show() override;
    void Hide() override;

    std::vector<ParticleSystem*> sparksVfx;
    std::vector<RewardComponentUI*> rewardComponents;  // one for each type

private:
    Routine Present();
    Routine FadeOut();

    RoutineHandle _sequence;
};

}  // namespace qv::seasons
