/*
 * Runs a multiple-choice task from fade-in to handing control back to the screen. Set fills the
 * slots and notes the right answer, picking a slot enables submit, ShowResults reports and marks
 * the verdict, and the next button hides the view, which ends in OnComplete. Input is switched off
 * during each transition, and the submit and next handlers check it. The missing-word variant
 * follows the same path and adds a sentence.
 */
#include "features/minigames/tasks/choice_tasks.h"

#include <ranges>

#include "core/util/string_util.h"
#include "features/minigames/minigame_rules.h"

namespace qv::minigames {

namespace {
constexpr double kStaggerStep = 0.05;
constexpr std::string_view kFilledBlankColor = "#7367F0";
}  // namespace

void MinigameOrthographyComponent::AddListeners() {
    submitBtn->ClickAction.Add(this, &MinigameOrthographyComponent::OnSubmitButton);
    nexBtn->ClickAction.Add(this, &MinigameOrthographyComponent::OnNextButton);
    for (MinigameAnswerComponent* slot : answerComponents)
        slot->OnSelect.Add(this, &MinigameOrthographyComponent::OnAnswerSelect);
}

void MinigameOrthographyComponent::RemoveListeners() {
    submitBtn->ClickAction.RemoveAll(this);
    nexBtn->ClickAction.RemoveAll(this);
    for (MinigameAnswerComponent* slot : answerComponents) slot->OnSelect.RemoveAll(this);
}

bool MinigameOrthographyComponent::CanPlay(const MinigameTask& task) const {
    // Only answers that fit a slot count: with four slots, a task whose sole text is in fifth
    // place is refused. So is one with no answers, as all_of is true for an empty range.
    return !std::ranges::all_of(task.answers | std::views::take(answerComponents.size()),
                                &std::string::empty);
}

void MinigameOrthographyComponent::Set(const std::string& progressTxt, const MinigameTask& task) {
    MinigameTypeBehaviour::Set(progressTxt, task);
    _answerSelection = nullptr;
    wrightAnswer.clear();
    submitBtn->ShowImmediately();
    submitBtn->SetInteractive(false);
    nexBtn->HideImmediately();

    for (std::size_t i = 0; i < answerComponents.size(); ++i) {
        // Slots beyond the end of the list get an empty text and are switched off below.
        const std::string entry = i < task.answers.size() ? task.answers[i] : "";
        MinigameAnswerComponent& slot = *answerComponents[i];
        slot.SetDefaultState().SetHidden().SetAnswer(StringUtil::RemoveSquareBrackets(entry));
        slot.GetNode().SetActive(!entry.empty());
        // Brackets mark the right answer: "[their]" is shown as "their" and remembered in that
        // form. If several entries are bracketed, the last one wins.
        if (StringUtil::InSquareBrackets(entry)) wrightAnswer = slot.Answer();
    }
}

Routine MinigameOrthographyComponent::ShowRoutine() {
    ShowImmediately();
    canvasGroup->SetAlpha(0);
    SetInputEnable(false);
    answersCanvasGroup->SetBlocksRaycasts(false);
    windowComponent->Show();
    // Started without waiting, so the slots appear one after another while the whole view fades
    // in.
    StartRoutine(Stagger(&MinigameAnswerComponent::Show));
    co_await tween::Fade(*canvasGroup, 1, kFadeTime);
    SetInputEnable(true);
    answersCanvasGroup->SetBlocksRaycasts(true);
}

Routine MinigameOrthographyComponent::HideRoutine() {
    SetInputEnable(false);
    windowComponent->Hide();
    StartRoutine(Stagger(&MinigameAnswerComponent::Hide));
    co_await tween::Fade(*canvasGroup, 0, kFadeTime).SetDelay(0.2f);
    HideImmediately();
    // Sent last, because the screen answers by starting the next task, which may use this same
    // view.
    OnComplete.Invoke();
}

Routine MinigameOrthographyComponent::Stagger(void (MinigameAnswerComponent::*fade)()) {
    for (MinigameAnswerComponent* slot : answerComponents) {
        (slot->*fade)();
        co_await WaitSeconds(kStaggerStep);
    }
}

void MinigameOrthographyComponent::OnAnswerSelect(MinigameAnswerComponent& button) {
    _answerSelection = &button;
    submitBtn->SetInteractive(true);
    // Every slot is reset before the chosen one is marked, so changing the choice leaves a single
    // slot selected.
    for (MinigameAnswerComponent* slot : answerComponents) slot->SetDefaultState();
    button.SetSelectedState();
}

void MinigameOrthographyComponent::OnSubmitButton() {
    if (!_answerSelection || !IsInputEnable()) return;
    // Stays off until the next ShowRoutine, so the choice cannot change once it is submitted.
    answersCanvasGroup->SetBlocksRaycasts(false);
    StartRoutine(ShowResults());
}

Routine MinigameOrthographyComponent::ShowResults() {
    SetInputEnable(false);
    submitBtn->HideImmediately();
    // Compares texts, not slots, so two slots with the same wording are both right.
    const bool isSuccess = _answerSelection->Answer() == wrightAnswer;
    OnResult.Invoke(minigameTask, isSuccess);

    if (isSuccess) {
        _answerSelection->SetCorrectState();
    } else {
        _answerSelection->SetFailState();
        const auto right =
            std::ranges::find(answerComponents, wrightAnswer, &MinigameAnswerComponent::Answer);
        if (right != answerComponents.end()) (*right)->SetCorrectState();
    }
    co_await NextFrame();
    nexBtn->ShowImmediately();
    SetInputEnable(true);
}

void MinigameOrthographyComponent::OnNextButton() {
    // HideRoutine turns input off, so a second click does not hide the view twice and report
    // completion twice.
    if (IsInputEnable()) Hide();
}

void MinigameMissingWordComponent::Set(const std::string& progressTxt, const MinigameTask& task) {
    MinigameOrthographyComponent::Set(progressTxt, task);
    questionTf->Apply(ValueParam(task.question));
}

Routine MinigameMissingWordComponent::ShowResults() {
    const std::string word = StringUtil::Colorize(wrightAnswer, kFilledBlankColor);
    // The right word goes in whatever the player chose: with "went", "She __ home" becomes "She
    // went home" with the word coloured. Reading minigameTask afresh keeps the blank findable,
    // since the stored question is not changed.
    questionTf->Apply(ValueParam(FillBlanks(minigameTask.question, word)));
    return MinigameOrthographyComponent::ShowResults();
}

}  // namespace qv::minigames
