/*
 * Runs a task in which the player spells a word on the wheel. Set readies the cells and the wheel
 * for the bracketed answer, ShowRoutine brings the view in and then opens input, and InspectString
 * judges the first word that is long enough. ShowVerdict reports the result, plays it and starts
 * HideRoutine, which ends by raising OnComplete. The flag _isAwaitingAnswer spans the time between
 * showing and verdict, and OnShuffle consults it before input is opened again.
 */
#include "features/minigames/tasks/minigame_opposite_word_component.h"

#include "core/util/string_util.h"
#include "engine/base/utf8.h"
#include "engine/tween/tween.h"

namespace qv::minigames {

namespace {

constexpr double kVerdictPause = 0.5;

std::string RightAnswerOf(const MinigameTask& task) {
    // Takes the first answer in brackets, should several be marked.
    const auto marked = std::ranges::find_if(task.answers, StringUtil::InSquareBrackets);
    return marked == task.answers.end() ? "" : StringUtil::RemoveSquareBrackets(*marked);
}

}  // namespace

void MinigameOppositeWordComponent::AddListeners() {
    wheelComponent->OnShuffle.Add(this, &MinigameOppositeWordComponent::OnShuffle);
}

void MinigameOppositeWordComponent::RemoveListeners() {
    wheelComponent->OnShuffle.RemoveAll(this);
}

// With fewer letters than cells, no word would ever be judged.
bool MinigameOppositeWordComponent::CanPlay(const MinigameTask& task) const {
    return !task.answers.empty() && !task.letters.empty() &&
           std::ssize(task.letters) >= unicode::Length(RightAnswerOf(task));
}

void MinigameOppositeWordComponent::Set(const std::string& progressTxt, const MinigameTask& task) {
    MinigameTypeBehaviour::Set(progressTxt, task);
    wrightAnswer = RightAnswerOf(task);
    questionTf->Apply(ValueParam(task.question));

    // Counted in characters, as each cell holds one: "été" needs three cells, though it fills five
    // bytes in UTF-8.
    const int length = unicode::Length(wrightAnswer);
    wordPreviewComponent->Init(length);
    wheelComponent->Init(this, task.letters, nullptr, length);
}

Routine MinigameOppositeWordComponent::ShowRoutine() {
    ShowImmediately();
    SetAwaitingAnswer(false);
    // The fade below has to start from nothing, whatever alpha the view was left with.
    canvasGroup->SetAlpha(0);
    windowComponent->Show();
    co_await tween::Fade(*canvasGroup, 1, kFadeTime);
    co_await wordPreviewComponent->WaitShow();
    SetAwaitingAnswer(true);
}

Routine MinigameOppositeWordComponent::HideRoutine() {
    SetAwaitingAnswer(false);
    co_await wordPreviewComponent->WaitHide();
    windowComponent->Hide();
    wheelComponent->Hide();
    co_await tween::Fade(*canvasGroup, 0, kFadeTime);
    HideImmediately();
    OnComplete.Invoke();
}

void MinigameOppositeWordComponent::InspectString(const std::string& input) {
    // With an answer of five letters, three letters clear the cells and reset the wheel for
    // another try. Five start the verdict, and so do six, which can only fail because the strings
    // differ in length.
    if (unicode::Length(input) >= unicode::Length(wrightAnswer)) {
        StartRoutine(ShowVerdict(input == wrightAnswer));
    } else {
        wordPreviewComponent->SetCommonState();
        wheelComponent->ResetInput();
    }
}

Routine MinigameOppositeWordComponent::ShowVerdict(bool isSuccess) {
    SetAwaitingAnswer(false);
    // Listeners hear the result before its animation plays; OnComplete follows only once the view
    // has hidden.
    OnResult.Invoke(minigameTask, isSuccess);
    if (isSuccess) {
        co_await wordPreviewComponent->SetCorrectState().WaitPlaySuccess();
    } else {
        co_await wordPreviewComponent->SetFailState().WaitPlayFail();
    }
    co_await WaitSeconds(kVerdictPause);
    wheelComponent->ClearSelecting();
    // Hide starts a routine of its own, so this one does not wait for the fade.
    Hide();
}

void MinigameOppositeWordComponent::SetAwaitingAnswer(bool isAwaiting) {
    _isAwaitingAnswer = isAwaiting;
    SetInputEnable(isAwaiting);
}

// A shuffle that ends after the verdict must not open the task again.
void MinigameOppositeWordComponent::OnShuffle(bool isRunning) {
    SetInputEnable(_isAwaitingAnswer && !isRunning);
}

}  // namespace qv::minigames
