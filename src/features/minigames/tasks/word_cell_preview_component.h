#pragma once

#include "core/registry/services.h"
#include "core/sound/sound_behaviour.h"
#include "core/tools/i_tools.h"
#include "features/minigames/tasks/simple_cell_component.h"
#include "game/wheel/word_preview_behaviour.h"

namespace qv::minigames {

// A wheel's preview as a row of cells, one for each letter of the answer.
class WordCellPreviewComponent final : public game::WordPreviewBehaviour {
public:
    Vec2 PositionOnCanvas() const override;
    void Append(const std::string& letter) override { SetInput(_input + letter); }
    void RemoveLast() override;
    void Clear() override { SetInput({}); }

    // These serve levels; a task uses WaitPlaySuccess and WaitPlayFail.
    Routine WaitSuccessAnim() override { co_await NextFrame(); }
    Routine WaitFailAnim() override { co_await NextFrame(); }

    // Leaves that many empty cells, unseen until WaitShow.
    void Init(int cellMaxCount);

    void SetCommonState();
    WordCellPreviewComponent& SetCorrectState();
    WordCellPreviewComponent& SetFailState();

    // Each goes along the row, and ends while the last cells still animate.
    Routine WaitShow();
    Routine WaitHide();
    Routine WaitPlaySuccess();

    Routine WaitPlayFail();

    std::vector<SimpleCellComponent*> cellComponents;

    // A note for each length of the word.
    SoundCollectionBehaviour* selectionSoundsUp = nullptr;
    SoundCollectionBehaviour* selectionSoundsDown = nullptr;

private:
    void SetInput(std::string input);

    Service<ITools> _tools;
    std::vector<SimpleCellComponent*> _activeCells;
    std::string _input;
};

}  // namespace qv::minigames
