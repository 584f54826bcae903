#pragma once

#include "core/features/minigames/minigame.h"
#include "core/view/anim_behaviour.h"
#include "core/view/text_field_behaviour.h"
#include "engine/canvas/canvas_group.h"

namespace qv::minigames {

// Base of the views in which one kind of task is played: Set, Show, one verdict, Hide.
class MinigameTypeBehaviour : public BaseBehaviour {
public:
    // False for a task so incomplete that the player could never give an answer.
    virtual bool CanPlay(const MinigameTask& task) const = 0;

    virtual void Set(const std::string& progressTxt, const MinigameTask& task) {
        minigameTask = task;
        progressTf->Apply(ValueParam(progressTxt));
        taskTf->Apply(ValueParam(task.goal));
    }
    virtual void Show() = 0;
    virtual void Hide() = 0;

    // Off while the view animates and while it judges.
    virtual bool IsInputEnable() const { return canvasGroup->BlocksRaycasts(); }

    // The task, and whether it was answered right.
    Signal<const MinigameTask&, bool> OnResult;

    // The view has finished hiding.
    Signal<> OnComplete;

    MinigameType minigameType = MinigameType::Orthography;
    CanvasGroup* canvasGroup = nullptr;
    AnimBehaviour* windowComponent = nullptr;
    TextFieldBehaviour* progressTf = nullptr;
    TextFieldBehaviour* taskTf = nullptr;

protected:
    static constexpr float kFadeTime = 0.25f;

    void SetInputEnable(bool isEnable) { canvasGroup->SetBlocksRaycasts(isEnable); }

    MinigameTask minigameTask;
    std::string wrightAnswer;  // without its brackets
};

}  // namespace qv::minigames
