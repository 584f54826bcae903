#pragma once

#include "core/view/button_behaviour.h"
#include "core/view/text_field_behaviour.h"
#include "engine/canvas/canvas_group.h"
#include "engine/tween/tween.h"

namespace qv::minigames {

// One of the written answers that a task offers.
class MinigameAnswerComponent final : public BaseBehaviour {
public:
    const std::string& Answer() const { return _answer; }
    MinigameAnswerComponent& SetAnswer(std::string answer);

    MinigameAnswerComponent& SetDefaultState();
    void SetSelectedState();
    void SetCorrectState();
    void SetFailState();

    // These only fade it; the node stays on.
    MinigameAnswerComponent& SetHidden();
    void Show();
    void Hide();

    Signal<MinigameAnswerComponent&> OnSelect;

    CanvasGroup* canvasGroup = nullptr;
    ButtonBehaviour* selectBtn = nullptr;
    Node* faceTr = nullptr;  // all that is seen, which moves as the state changes
    Node* selectViewObj = nullptr;
    Node* correctViewObj = nullptr;
    Node* failViewObj = nullptr;
    std::vector<TextFieldBehaviour*> valueTfs;

private:
    void AddListeners() override;
    void RemoveListeners() override;
    void OnSelectButton() { OnSelect.Invoke(*this); }
    void ShowMark(const Node* mark);
    void FadeTo(float alpha);

    std::string _answer;
    Tween _animation;
};

}  // namespace qv::minigames
