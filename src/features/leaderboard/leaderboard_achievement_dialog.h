#pragma once

#include <optional>

#include "core/features/leaderboard/leaderboard_rewards.h"
#include "core/online/leaderboard_data.h"
#include "core/rewards/reward_views.h"
#include "core/view/text_field_behaviour.h"
#include "engine/effects/particle_system.h"
#include "ui/dialogs/dialog_component.h"

namespace qv::leaderboard {

// Announces a finished month's place. Every way out of it claims the prize.
class ILeaderboardAchievementDialog : public virtual IDialog {
public:
    virtual ILeaderboardAchievementDialog& SetResults(const LeaderboardResultsDTO& result,
                                                      const LeaderboardRewards& rewards) = 0;
    // Runs once, and must do the paying.
    virtual ILeaderboardAchievementDialog& SetCollectButtonHandle(Action onClaim) = 0;
};

class LeaderboardAchievementDialog final : public DialogComponent, public ILeaderboardAchievementDialog {
public:
    ILeaderboardAchievementDialog& SetResults(const LeaderboardResultsDTO& result,
                                              const LeaderboardRewards& rewards) override;
    ILeaderboardAchievementDialog& SetCollectButtonHandle(Action onClaim) override;

    TextFieldBehaviour* titleTf = nullptr;
    TextFieldBehaviour* messageTf = nullptr;
    IClaimRewardsComponent* claimRewardsComponent = nullptr;
    std::vector<Node*> cupsImg;             // from the first place down
    TextFieldBehaviour* placeTf = nullptr;  // stands in for a cup at the places that have none
    ParticleSystem* confettiVfx = nullptr;

private:
    void OnWillShow() override;
    void OnShowBegin() override { confettiVfx->Play(); }
    Routine HideAnimation() override;
    void OnOkButton() override { Claim(); }
    void OnCancelButton() override { Claim(); }
    void ConfigureCoinsUi() override;
    void CoinsUiSynchState() override;

    void ShowResult(const LeaderboardResultsDTO& result);
    void Claim();
    void RevealRewards();
    void Forget();

    std::optional<LeaderboardResultsDTO> _result;
    LeaderboardRewards _rewards;
    Action _onClaimBtn;
    bool _isClaimed = false;
};

}  // namespace qv::leaderboard
