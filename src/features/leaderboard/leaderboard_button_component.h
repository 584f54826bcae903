/*
 * A screen button that opens the leaderboard through the feature provider. Both widget pointers
 * must be filled before the listeners are added, as the click is attached through them.
 */
#pragma once

#include "core/components/base_behaviour.h"
#include "core/features/i_feature_provider.h"
#include "core/features/leaderboard/i_leaderboard_button_component.h"
#include "core/registry/services.h"
#include "core/view/button_behaviour.h"
#include "ui/widgets/side_slide.h"

namespace qv::leaderboard {

class LeaderboardButtonComponent final : public BaseBehaviour, public ILeaderboardButtonComponent {
public:
    void Show() override;
    void Hide() override;

    SideSlide* container = nullptr;
    ButtonBehaviour* leaderboardBtn = nullptr;

private:
    void AddListeners() override;
    void RemoveListeners() override { leaderboardBtn->ClickAction.RemoveAll(this); }

    // Answer of the last Show, false before the first.
    bool _canShow = false;
    Service<IFeatureProvider> _features;
};

}  // namespace qv::leaderboard
