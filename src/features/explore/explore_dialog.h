/*
 * Declares the dialog that lists the chapters in blocks, and the function that assembles its
 * nodes. The widget pointers start out null and are filled by BuildExploreDialog, which also sets
 * the template to the function that builds one block of two cards. Blocks can therefore be made
 * later than the dialog itself.
 */
#pragma once

#include "core/features/explore/i_explore_dialog.h"
#include "core/features/i_feature_provider.h"
#include "core/player/i_player_data_controller.h"
#include "features/explore/explore_chapter_component.h"
#include "ui/dialogs/dialog_component.h"

namespace qv {
class ScrollView;
}

namespace qv::explore {

// Every chapter in one list. Only the rows in or next to the view are switched on and hold pictures.
class ExploreDialog final : public DialogComponent, public IExploreDialog {
public:
    static constexpr float kRowSpacing = 24;

    bool StartLevelIntent() const override { return _startLevelIntent; }

    ScrollView* scrollRect = nullptr;
    CanvasGroup* scrollCanvasGroup = nullptr;
    Node* messageTr = nullptr;  // stays under the last row
    Template<ExploreContentComponent> contentComponentPref;

private:
    void OnWillShow() override;
    Routine ShowAnimation() override;
    Routine HideAnimation() override;
    void OnLateUpdate() override;

    std::optional<TaskIds> CurrentTask() const;
    Routine BuildList();
    ExploreContentComponent& Block(int index);
    void SetState(ExploreChapterComponent& view, const Chapter& chapter, const std::optional<TaskIds>& task);
    void ScrollToBlock(int index);
    void SetNear(ExploreContentComponent& block, bool isNear);
    void OnActiveChapterButton();

    std::vector<ExploreContentComponent*> _contentComponents;
    bool _isListReady = false;
    bool _startLevelIntent = false;
    Service<IPlayerDataController> _playerDataController;
    Service<IFeatureProvider> _featureProvider;
};

// Adds the dialog to root and fills each of its public pointers and the template. Use it instead
// of adding the component by hand, which would leave them null.
ExploreDialog& BuildExploreDialog(Node& root);

}  // namespace qv::explore
