/*
 * Turns touches on a ring of letters into a path, shows it as a growing word and hands the
 * finished word to the owner. A pressed or entered letter goes through HandleLetter, which extends
 * or shortens the path; lifting the pointer joins the letters and calls InspectString, while a
 * lost touch drops the path. Layout, shuffle and hint are routines with a handle each, so that a
 * second start can replace the first or be ignored. Until Init has set an owner, input counts as
 * disabled.
 */
#include "game/wheel/wheel_component.h"

#include "core/tooltips/tooltip_dialogs.h"
#include "core/util/collection_util.h"
#include "engine/base/utf8.h"
#include "engine/input/input.h"
#include "engine/tween/tween.h"

namespace qv::game {

namespace {

constexpr float kHandSecondsPerLetter = 0.5f;

// Of two letters or more, at least one gets another place.
std::vector<Vec2> GetRandomPositions(const std::vector<Vec2>& current) {
    // It is enough that the first letter has moved. If it has not, the loop runs until the second
    // one has: two letters that came back as A, B are shuffled until they stand as B, A. The
    // places must differ, since equal ones would never end the loop.
    std::vector<Vec2> places = current;
    CollectionUtil::Shuffle(places);
    if (places.size() < 2 || places[0] != current[0]) return places;
    do {
        CollectionUtil::Shuffle(places);
    } while (places[1] == current[1]);
    return places;
}

bool IsTouchLost() {
    const std::vector<Touch>& touches = CurrentInput().Touches();
    return touches.empty() || touches.front().phase == TouchPhase::Canceled;
}

}  // namespace

void WheelComponent::AddListeners() {
    IInputHandle* input = _inputManager->InputHandle();
    input->OnPointerDown.Add(this, &WheelComponent::OnPointerDown);
    input->OnPointerMove.Add(this, &WheelComponent::OnPointerMove);
    input->OnPointerUp.Add(this, &WheelComponent::OnPointerUp);
    shuffleBtn->ClickAction.Add(this, &WheelComponent::OnShuffleButton);
    if (canListenTooltip)
        _eventDispatcher->AddListener(events::kUiDialogShow, this, &WheelComponent::OnDialogShow);
}

void WheelComponent::RemoveListeners() {
    if (_inputManager) {
        IInputHandle* input = _inputManager->InputHandle();
        input->OnPointerDown.RemoveAll(this);
        input->OnPointerMove.RemoveAll(this);
        input->OnPointerUp.RemoveAll(this);
    }
    shuffleBtn->ClickAction.RemoveAll(this);
    // This does not ask canListenTooltip, so a flag cleared after the listeners were added leaves
    // none behind.
    if (_eventDispatcher)
        _eventDispatcher->RemoveListener(events::kUiDialogShow, this, &WheelComponent::OnDialogShow);
}

// --- Coming and going

void WheelComponent::Init(ILevelFlowComponent* levelFlow, std::vector<std::string> letters, Action onReady,
                          int inputLength) {
    _levelFlow = levelFlow;
    // A negative limit such as kAnyLength becomes the number of letters: seven letters allow a
    // path of seven. The size has to be read here, before the letters are moved into the routine.
    _inputLength = inputLength >= 0 ? inputLength : static_cast<int>(letters.size());
    _layoutProcess.Stop();
    _layoutProcess = StartRoutine(LayOut(std::move(letters), std::move(onReady)));
}

Routine WheelComponent::LayOut(std::vector<std::string> letters, Action onReady) {
    // A hide that is still under way would take the new letters with it.
    tween::KillAll(animComponent->GetNode());
    tween::KillAll(shuffleBtn->GetNode());
    shuffleBtn->HideImmediately();

    container->SetActive(true);
    canvasGroup->SetAlpha(0);
    // These two act on the letters of the previous layout, so they must run before ShowGroupOf
    // replaces the list.
    ResetInput();
    HideHint();
    ShowGroupOf(static_cast<int>(letters.size()));
    CollectionUtil::Shuffle(letters);
    for (int id = 0; SelectLetterComponent * letter : _lettersGroup) {
        letter->Init(id, letters[id]);
        letter->ShowImmediately();
        ++id;
    }

    // The frame that builds a level is a long one, and would swallow the start of the animation.
    co_await NextFrame();
    co_await NextFrame();
    canvasGroup->SetAlpha(1);
    if (IsShuffleUnlocked()) shuffleBtn->Show();
    co_await animComponent->WaitShow();
    Call(onReady);
}

bool WheelComponent::IsShuffleUnlocked() const {
    const HintData* terms = FindHintData(_gameData->HintData(), HintType::Shuffle);
    return terms && _playerDataController->LocalizedLevel() >= terms->levelRequired;
}

// Groups are kept and found again by their number of letters, so a second level of six letters
// reuses the first one's nodes. ToDefault undoes the shuffles that a reused group went through.
void WheelComponent::ShowGroupOf(int count) {
    for (LetterGroupComponent* group : _letterGroupComponents) group->HideImmediately();
    const auto made = std::ranges::find(_letterGroupComponents, count, &LetterGroupComponent::Count);
    LetterGroupComponent* group = made != _letterGroupComponents.end()
                                      ? *made
                                      : _letterGroupComponents.emplace_back(&makeLetterGroup(count));
    group->ToDefault();
    group->ShowImmediately();
    _lettersGroup = group->letterComponents;
    for (SelectLetterComponent* letter : _lettersGroup) {
        // A press counts even if the input manager has not reported it yet. Entering a letter
        // needs the pointer held, so that merely passing over the ring draws nothing.
        letter->onPointerDown = [this](SelectLetterComponent& pressed) {
            if (IsInputEnable()) HandleLetter(pressed);
        };
        letter->onPointerEnter = [this](SelectLetterComponent& entered) {
            if (IsInputEnable() && _isPointerHeldDown) HandleLetter(entered);
        };
    }
}

void WheelComponent::Hide() {
    ResetInput();
    if (shuffleBtn->IsActive()) shuffleBtn->Hide();
    // The letters keep their text until the hide animation has ended.
    animComponent->Hide([this] { ResetLetters(); });
}

void WheelComponent::ResetLetters() {
    if (_isPointerHeldDown) return;
    for (SelectLetterComponent* letter : std::exchange(_lettersGroup, {})) letter->ToDefault();
}

// --- Drawing

void WheelComponent::ResetInput() {
    wordPreviewComponent->Clear();
    ClearSelecting();
}

void WheelComponent::ClearSelecting() {
    for (SelectLetterComponent* letter : std::exchange(_selectedComponents, {}))
        letter->SetHighlighted(false);
    _isDrawing = false;
}

void WheelComponent::OnPointerDown() {
    if (IsInputEnable()) _isPointerHeldDown = true;
}

// While _isDrawing is set the path has at least one letter, which makes back() valid here and in
// OnPointerUp. A path at its full length gets no loose line, as no further letter can join it.
void WheelComponent::OnPointerMove(Vec2 position) {
    if (_isPointerHeldDown && _isDrawing && PathLength() < _inputLength)
        _selectedComponents.back()->DrawLine(position);
}

void WheelComponent::OnPointerUp() {
    if (IsTouchLost() || !IsInputEnable()) return DropPath();
    _isPointerHeldDown = false;
    if (!_isDrawing) return;

    // Cleared before the owner is called: the letters stay selected while the word is judged, and
    // OnUpdate must no longer take them for a path to drop.
    _isDrawing = false;
    _selectedComponents.back()->ResetLine();
    std::string word;
    for (const SelectLetterComponent* letter : _selectedComponents) word += letter->Letter();
    _levelFlow->InspectString(word);
}

// The input manager says nothing of a touch that is cancelled.
void WheelComponent::OnUpdate() {
    if ((_isPointerHeldDown || _isDrawing) && IsTouchLost()) DropPath();
}

void WheelComponent::DropPath() {
    _isPointerHeldDown = false;
    // Tested before ResetInput, which clears the flag. The signal is thus sent for a real path and
    // not for a press that met no letter.
    if (!_isDrawing) return;
    ResetInput();
    OnPathDropped.Invoke();
}

// A letter that is not in the path joins it; one that is can only take back the last step. In the
// path C, A, T, touching A again removes T, while touching C does nothing. The path never shrinks
// below one letter this way.
void WheelComponent::HandleLetter(SelectLetterComponent& letter) {
    HideHint();
    const int length = PathLength();
    if (std::ranges::count(_selectedComponents, &letter) > 0) {
        // By text: sliding back works onto either of two equal letters.
        if (length < 2 || _selectedComponents[length - 2]->Letter() != letter.Letter()) return;
        _selectedComponents.back()->SetHighlighted(false);
        _selectedComponents.pop_back();
        wordPreviewComponent->RemoveLast();
    } else {
        // The first letter is accepted whatever the limit. With a limit of four a fifth letter is
        // ignored, but sliding back still works.
        if (length > 0 && length >= _inputLength) return;
        wordPreviewComponent->Append(letter.Letter());
        letter.SetHighlighted(true);
        // This must precede the push, while back() is still the previous letter. Its line now ends
        // at the new letter instead of at the pointer.
        if (length > 0) _selectedComponents.back()->DrawLine(letter.PositionOnCanvas());
        _selectedComponents.push_back(&letter);
    }
    _isDrawing = true;
}

// --- Shuffling

void WheelComponent::OnDialogShow(const DialogEvent& event) {
    // This path goes straight to Shuffle and, unlike the button, does not ask whether input is
    // enabled.
    if (event.SenderAs<IGameShuffleTooltipDialog>() && event.callbacks)
        event.callbacks->OnHideComplete.Add(this, &WheelComponent::Shuffle);
}

// The click comes a moment after the tap, when a hint or a word may have taken the input.
void WheelComponent::OnShuffleButton() {
    if (IsInputEnable()) Shuffle();
}

void WheelComponent::Shuffle() {
    if (!_shuffleProcess.IsRunning()) _shuffleProcess = StartRoutine(RunShuffle());
}

Routine WheelComponent::RunShuffle() {
    canvasGroup->SetIgnoreParentGroups(true);
    canvasGroup->SetBlocksRaycasts(false);
    _isPointerHeldDown = false;
    // The path and the hint go before the letters move, because their lines are fixed to the old
    // places.
    ResetInput();
    HideHint();
    soundComponent->Play();
    OnShuffle.Invoke(true);

    // The routine works on its own copy, since Hide may empty _lettersGroup during the waits and
    // the places are matched to the letters by index.
    const std::vector<SelectLetterComponent*> letters = _lettersGroup;
    std::vector<Vec2> places;
    places.reserve(letters.size());
    for (const SelectLetterComponent* letter : letters) places.push_back(letter->GetNode().LocalPosition());
    places = GetRandomPositions(places);

    // All letters gather at the origin of their group, the middle of the ring, and then spread out
    // to the new places.
    for (SelectLetterComponent* letter : letters) letter->Move({});
    co_await WaitSeconds(SelectLetterComponent::kMoveSeconds);
    for (std::size_t i = 0; i < letters.size(); ++i) letters[i]->Move(places[i]);
    // The extra 0.05 seconds let the second move finish before touches are let in again and the
    // owner hears of the end.
    co_await WaitSeconds(SelectLetterComponent::kMoveSeconds + 0.05);

    canvasGroup->SetIgnoreParentGroups(false);
    canvasGroup->SetBlocksRaycasts(true);
    OnShuffle.Invoke(false);
}

// --- The tracing hand

std::vector<SelectLetterComponent*> WheelComponent::Spell(std::string_view text) const {
    std::vector<SelectLetterComponent*> unused = _lettersGroup;
    std::vector<SelectLetterComponent*> path;
    for (const std::string& letter : unicode::Letters(text)) {
        // Taking each match out of the copy makes a repeated letter use another tile. On a wheel
        // of E, T, E the text "TEE" gives the T, then the first E, then the second.
        const auto found = std::ranges::find(unused, letter, &SelectLetterComponent::Letter);
        if (found == unused.end()) continue;
        path.push_back(*found);
        unused.erase(found);
    }
    return path;
}

void WheelComponent::ShowHint(const Word& word) {
    HideHint();
    std::vector<SelectLetterComponent*> path = Spell(word.word);
    if (path.size() < 2) return;
    for (std::size_t i = 1; i < path.size(); ++i) path[i - 1]->DrawHintLine(path[i]->PositionOnCanvas());
    _hintProcess = StartRoutine(TraceWithHand(std::move(path)));
}

void WheelComponent::HideHint() {
    for (SelectLetterComponent* letter : _lettersGroup) letter->ResetHintLine();
    // The routine is stopped first, so that it starts no new stroke once the hand's tweens are
    // killed.
    _hintProcess.Stop();
    tween::KillAll(hand->GetNode());
    hand->GetNode().SetActive(false);
}

// Repeats until HideHint stops it; a word of five letters takes four strokes, or two seconds, per
// round. At least two letters are needed, as ShowHint ensures: with one the loop would never reach
// a wait and would hang. The hand takes over local positions of the letters as they are, so its
// parent and their group must share an origin and scale.
Routine WheelComponent::TraceWithHand(std::vector<SelectLetterComponent*> letters) {
    Node& handTr = hand->GetNode().SetActive(true);
    while (true) {
        handTr.SetLocalPosition(letters.front()->GetNode().LocalPosition());
        hand->SetAlpha(0);
        tween::Fade(*hand, 1, 0.15f);
        for (std::size_t i = 1; i < letters.size(); ++i) {
            co_await tween::MoveLocal(handTr, letters[i]->GetNode().LocalPosition(), kHandSecondsPerLetter)
                .SetEase(Ease::InOutCubic);
        }
    }
}

}  // namespace qv::game
