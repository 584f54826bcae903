#pragma once

#include "core/components/base_behaviour.h"
#include "core/online/leaderboard_data.h"
#include "core/view/button_behaviour.h"
#include "core/view/text_field_behaviour.h"
#include "engine/canvas/image.h"

namespace qv::leaderboard {

// One row of a board.
class LeaderboardItemComponent final : public BaseBehaviour {
public:
    // Both also show the row.
    void Set(bool isMonthly, const LeaderboardEntryDTO& entry);
    void SetLoadingState();

    // With the point on the canvas that a bubble about the gift should point at.
    Signal<int /*place*/, Vec2> OnGiftboxHandle;

    Image* bgImg = nullptr;
    Image* medalImg = nullptr;
    Image* giftImg = nullptr;
    TextFieldBehaviour* placeTf = nullptr;
    TextFieldBehaviour* nameTf = nullptr;
    TextFieldBehaviour* scoreTf = nullptr;
    ButtonBehaviour* giftboxBtn = nullptr;
    Node* activeStateObj = nullptr;
    Node* loadingStateObj = nullptr;

private:
    void AddListeners() override;
    void RemoveListeners() override { giftboxBtn->ClickAction.RemoveAll(this); }
    void ShowState(bool isLoading);

    int _place = 0;
};

}  // namespace qv::leaderboard
