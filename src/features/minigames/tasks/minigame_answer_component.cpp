/*
 * Shows one answer as text with at most one of three marks over it. Two kinds of motion are kept
 * apart: a change of state punches the face, while showing and hiding fade the canvas group. The
 * state setters go through ShowMark, which settles the face before a new punch starts. A click
 * only goes out through OnSelect; it changes no state here.
 */
#include "features/minigames/tasks/minigame_answer_component.h"

#include "ui/anim/anim_component.h"

namespace qv::minigames {

void MinigameAnswerComponent::AddListeners() {
    selectBtn->ClickAction.Add(this, &MinigameAnswerComponent::OnSelectButton);
}

void MinigameAnswerComponent::RemoveListeners() {
    selectBtn->ClickAction.RemoveAll(this);
}

MinigameAnswerComponent& MinigameAnswerComponent::SetAnswer(std::string answer) {
    // The fields are filled before the move below, which leaves `answer` with no dependable
    // content.
    for (TextFieldBehaviour* field : valueTfs) field->Apply(ValueParam(answer));
    _answer = std::move(answer);
    return *this;
}

MinigameAnswerComponent& MinigameAnswerComponent::SetDefaultState() {
    // Null equals none of the marks, so all three go off.
    ShowMark(nullptr);
    return *this;
}

void MinigameAnswerComponent::SetSelectedState() {
    ShowMark(selectViewObj);
    Punch(*faceTr, 0.03f);
}

void MinigameAnswerComponent::SetCorrectState() {
    ShowMark(correctViewObj);
    Punch(*faceTr, 0.06f);
}

void MinigameAnswerComponent::SetFailState() {
    ShowMark(failViewObj);
    tween::PunchPosition(*faceTr, {-14, 0}, 0.5f);
}

// Also brings the face to rest, because a punch returns to wherever it began.
void MinigameAnswerComponent::ShowMark(const Node* mark) {
    for (Node* each : {selectViewObj, correctViewObj, failViewObj}) each->SetActive(each == mark);
    tween::KillAll(*faceTr);
    faceTr->SetScale(1).SetAnchoredPosition({});
}

MinigameAnswerComponent& MinigameAnswerComponent::SetHidden() {
    // A fade still running would carry on changing the alpha after it is set here.
    _animation.Kill();
    canvasGroup->SetAlpha(0);
    return *this;
}

void MinigameAnswerComponent::Show() {
    SetHidden().FadeTo(1);
}

void MinigameAnswerComponent::Hide() {
    FadeTo(0);
}

void MinigameAnswerComponent::FadeTo(float alpha) {
    _animation.Kill();
    _animation = tween::Fade(*canvasGroup, alpha, 0.2f);
}

}  // namespace qv::minigames
