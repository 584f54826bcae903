#pragma once

#include "features/minigames/tasks/minigame_answer_component.h"
#include "features/minigames/tasks/minigame_type_behaviour.h"

namespace qv::minigames {

// The player picks one of several answers, submits it, sees which was right, and moves on.
class MinigameOrthographyComponent : public MinigameTypeBehaviour {
public:
    bool CanPlay(const MinigameTask& task) const override;
    void Set(const std::string& progressTxt, const MinigameTask& task) override;
    void Show() override { StartRoutine(ShowRoutine()); }
    void Hide() override { StartRoutine(HideRoutine()); }

    CanvasGroup* answersCanvasGroup = nullptr;
    ButtonBehaviour* submitBtn = nullptr;
    ButtonBehaviour* nexBtn = nullptr;
    std::vector<MinigameAnswerComponent*> answerComponents;

protected:
    virtual Routine ShowResults();

private:
    void AddListeners() override;
    void RemoveListeners() override;

    Routine ShowRoutine();
    Routine HideRoutine();
    Routine Stagger(void (MinigameAnswerComponent::*fade)());
    void OnAnswerSelect(MinigameAnswerComponent& button);
    void OnSubmitButton();
    void OnNextButton();

    MinigameAnswerComponent* _answerSelection = nullptr;
};

// The same under a sentence with a blank, which the verdict fills with the right word.
class MinigameMissingWordComponent final : public MinigameOrthographyComponent {
public:
    void Set(const std::string& progressTxt, const MinigameTask& task) override;

    TextFieldBehaviour* questionTf = nullptr;

private:
    Routine ShowResults() override;
};

}  // namespace qv::minigames
