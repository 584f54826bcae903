#pragma once

#include "core/components/base_behaviour.h"
#include "core/features/seasons/season_progress.h"
#include "core/view/button_behaviour.h"
#include "core/view/text_field_behaviour.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"

namespace qv::seasons {

// The free or the golden reward of a stage.
class SeasonStateRewardComponent final : public BaseBehaviour {
public:
    struct State {
        bool isReached = false;
        bool isCollected = false;
        bool hasPass = true;
    };

    void Set(const PassItem& item, State state);
    bool CanClaim() const { return claimBtn->IsObjectActive(); }

    CanvasGroup* canvasGroup = nullptr;
    ButtonBehaviour* infoBtn = nullptr;  // covers the cell while its pass is not owned
    ButtonBehaviour* claimBtn = nullptr;
    TextFieldBehaviour* amountTf = nullptr;
    Image* rewardImg = nullptr;
    Node* glowObj = nullptr;
    Node* lockObj = nullptr;
    Node* checkedObj = nullptr;
};

// One stage's row: its number on the progress bar, between its two rewards.
class SeasonStateComponent final : public BaseBehaviour {
public:
    static constexpr float kHeight = 420;

    void Set(const ConcreteSeason& season, int index, int points);
    bool CanClaim(bool isFree) const { return Cell(isFree).CanClaim(); }
    // As a tap on the claim button, if that is there.
    void ForceClaim(bool isFree);

    Signal<int /*stageId*/, bool /*isFree*/> OnClaim;
    Signal<> OnGoldenPassWanted;

    Node* completeStageView = nullptr;
    Image* progress01Img = nullptr;  // leads into the stage
    Image* progress02Img = nullptr;  // leaves it
    SeasonStateRewardComponent* freeStateRewardComponent = nullptr;
    SeasonStateRewardComponent* goldenStateRewardComponent = nullptr;
    std::vector<TextFieldBehaviour*> stageNumbersTf;
    std::vector<Image*> customizableImages;

private:
    void OnCreate() override;
    SeasonStateRewardComponent& Cell(bool isFree) const {
        return isFree ? *freeStateRewardComponent : *goldenStateRewardComponent;
    }

    int _stageId = 0;
};

}  // namespace qv::seasons
