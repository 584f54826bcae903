#pragma once

#include "features/minigames/tasks/minigame_type_behaviour.h"
#include "features/minigames/tasks/word_cell_preview_component.h"
#include "game/wheel/wheel_component.h"

namespace qv::minigames {

// The player draws the answer on a wheel. The first word that fills the cells is judged, and ends the task.
class MinigameOppositeWordComponent final : public MinigameTypeBehaviour, public game::ILevelFlowComponent {
public:
    bool CanPlay(const MinigameTask& task) const override;
    void Set(const std::string& progressTxt, const MinigameTask& task) override;
    void Show() override { StartRoutine(ShowRoutine()); }
    void Hide() override { StartRoutine(HideRoutine()); }

    bool IsInputEnable() const override { return MinigameTypeBehaviour::IsInputEnable(); }
    void InspectString(const std::string& input) override;

    TextFieldBehaviour* questionTf = nullptr;
    game::WheelComponent* wheelComponent = nullptr;
    WordCellPreviewComponent* wordPreviewComponent = nullptr;  // also the wheel's own preview

private:
    void AddListeners() override;
    void RemoveListeners() override;

    Routine ShowRoutine();
    Routine HideRoutine();
    Routine ShowVerdict(bool isSuccess);
    void SetAwaitingAnswer(bool isAwaiting);
    void OnShuffle(bool isRunning);

    bool _isAwaitingAnswer = false;
};

}  // namespace qv::minigames
