/*
 * Declares the season dialog and the plain info dialog that its info button opens.
 * BuildSeasonsDialog creates the widgets and sets the public pointers; the private methods then
 * fill them from the controller. Rows are not part of that layout: they are made from the three
 * templates once the number of stages is known.
 */
#pragma once

#include "core/features/i_feature_provider.h"
#include "core/online/i_analytics_manager.h"
#include "core/player/i_player_data_controller.h"
#include "core/time/actual_timer_component.h"
#include "engine/canvas/scroll_view.h"
#include "engine/scene/node.h"
#include "features/seasons/fading_dialog.h"
#include "features/seasons/season_dialogs.h"
#include "features/seasons/season_state_component.h"
#include "ui/widgets/progress_bar.h"
#include "ui/widgets/time_left_label.h"

namespace qv::seasons {

// Adds nothing to FadingDialog but the interface by which the dialog factory finds it.
class SeasonsInfoDialog final : public FadingDialog, public ISeasonsInfoDialog {};

// The pass itself. It redraws at every change that the controller reports, and closes when the season ends.
class SeasonsDialog final : public FadingDialog, public ISeasonsDialog {
public:
    ScrollView* scrollRect = nullptr;
    TextFieldBehaviour* titleTf = nullptr;
    TimeLeftLabel* timeLeft = nullptr;
    TextFieldBehaviour* pointsTf = nullptr;
    ProgressBar* pointsBar = nullptr;
    ButtonBehaviour* infoBtn = nullptr;
    ButtonBehaviour* goldenPassBtn = nullptr;
    // Shown while the player has no golden pass, and goldenPassActiveObj once there is one, so
    // exactly one of the two is on after a redraw.
    Node* freePassActiveObj = nullptr;
    Node* goldenPassActiveObj = nullptr;
    // Counts down on its own from the time left at opening, beside the controller's
    // OnTimeLeftChanged; both write to timeLeft.
    TimerBehaviour* timerComponent = nullptr;
    // Three builders for one kind of row: MakeRows takes this for index 0, the next for the last
    // index and the third for those between.
    Template<SeasonStateComponent> seasonStateFirstPref;
    Template<SeasonStateComponent> seasonStateLastPref;
    Template<SeasonStateComponent> seasonStatePref;
    // Tinted with the skin's color01, and the secondary ones with color02, at each redraw.
    std::vector<Image*> mainSkinImages;
    std::vector<Image*> secondarySkinImages;

private:
    void AddListeners() override;
    void RemoveListeners() override;
    void OnWillShow() override;
    Routine ShowAnimation() override;
    void OnHideBegin() override;

    void UpdateContent();
    void MakeRows(int count);
    void ScrollToNextReward(const ConcreteSeason& season);
    bool TryShowTooltip();
    void Claim(int stageId, bool isFree);
    void ShowGoldenPassOfferDialog();
    void OnInfoButton();
    ISeasonsController* Seasons() const { return _features->SeasonsController(); }

    // In the order of the stages, so an index here is a stage index. The scroll content owns the
    // rows; these pointers must be dropped before it destroys its children.
    std::vector<SeasonStateComponent*> _rows;
    // Kept from the last redraw, because the tour shows the same text as the bar.
    std::string _pointsText;

    Service<IFeatureProvider> _features;
    Service<IPlayerDataController> _playerData;
    Service<IAnalyticsManager> _analytics;
};

}  // namespace qv::seasons
