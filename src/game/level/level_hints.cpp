/*
 * Opens letters for the player through three hints, and for a debug command that completes the
 * level. A hint passes CanApplyHint and then runs inside RunHint, which switches the play area's
 * input off, plays the reveal and calls CheckReadyWords, since an opened letter may complete a
 * word. The hints share OpenLetter, which sends off the cell's coin, records the letter and
 * announces it. For the magnifier, a picker dialog chooses the cell first.
 */
#include "core/debug/i_debug_controller.h"
#include "core/events/level_events.h"
#include "core/util/collection_util.h"
#include "game/hints/open_letter_dialog.h"
#include "game/level/level_component.h"

namespace qv::game {

namespace {

constexpr std::size_t kFlowerCells = 4;
constexpr double kFlowerTime = 1;
// A share of the cell's width: on a cell 100 wide the flying coin is 60.
constexpr float kHintCoinScale = 0.6f;
constexpr const char* kCompleteCommand = "cmd:lc";

}  // namespace

void LevelComponent::AddDebugCommand() {
    if (auto* debug = Services::Get<IDebugController>())
        debug->AddCommand(this, kCompleteCommand, "level complete", [this] { OpenAllLetters(); });
}

void LevelComponent::RemoveDebugCommand() {
    if (auto* debug = Services::Get<IDebugController>()) debug->RemoveCommand(kCompleteCommand);
}

void LevelComponent::OpenAllLetters() {
    if (!container->IsActive() || !IsInputEnable()) return;
    // Goes past OpenLetter, so no coins fly and no letter events are sent from here.
    for (const Letter& letter : GetLettersLeft()) _playerDataController->SetLetterOpened(letter);
    CheckReadyWords();
}

bool LevelComponent::IsPickerOpen() const {
    return _picker && _picker->IsOpened();
}

bool LevelComponent::CanApplyHint() const {
    return container->IsActive() && AcceptsInput() && !IsPickerOpen() && !GetLettersLeft().empty();
}

std::vector<Letter> LevelComponent::GetLettersLeft() const {
    std::vector<Letter> letters;
    // A cell where two words cross is in both maps but is listed once: words of 5 and 4 letters
    // that cross, with nothing revealed, give 8 letters. Otherwise a random pick would favour
    // crossings, and the flower could spend two openings on one cell.
    for (const WordProgress& word : Progress().wordsProgress) {
        for (const Letter& letter : word.map) {
            if (!letter.IsRevealed() && std::ranges::count(letters, letter.Point(), &Letter::Point) == 0)
                letters.push_back(letter);
        }
    }
    return letters;
}

void LevelComponent::OpenLetter(const Letter& letter, bool vibration) {
    TryCollectRewardedLetter(letter, vibration);
    _playerDataController->SetLetterOpened(letter);
    // The event carries a copy marked as opened, because the caller's letter is const and keeps
    // its old state.
    Letter opened = letter;
    opened.SetOpened();
    _eventDispatcher->TriggerEvent(events::kGameLetterOpened, {{this}, opened});
}

void LevelComponent::TryCollectRewardedLetter(const Letter& letter, bool vibration) {
    if (std::ranges::count(RewardedLetters(), letter.Point(), &Letter::Point) == 0) return;
    CollectCoinFrom(letter.Point(), gridComponent->CellSize().x * kHintCoinScale, [this, vibration] {
        _coinsUiComponent->PlayCollectEffects();
        if (vibration) Vibrate(HapticTypes::TripleBeep);
    });
}

// Input is still off when the reveal ends. CheckReadyWords has to bring play back, so it must run
// even if the hint completed no word.
Routine LevelComponent::RunHint(Routine reveal) {
    _nudge.ForceResetHintOffer();
    _nudge.NewHintOfferTimer();
    SetInputEnable(false);
    co_await std::move(reveal);
    CheckReadyWords();
}

void LevelComponent::UseRandomLetterHint() {
    if (CanApplyHint()) StartRoutine(RunHint(RandomLetterHint()));
}

Routine LevelComponent::RandomLetterHint() {
    const std::vector<Letter> letters = GetLettersLeft();
    // CanApplyHint has made sure that the list is not empty. The vector lives in the coroutine's
    // frame, so this reference holds across the co_await.
    const Letter& letter = letters[RandomUtil::Next(static_cast<int>(letters.size()))];
    OpenLetter(letter, true);
    Play(Sound::RandomLetterHint);
    co_await gridComponent->WaitRandomLetterHint(letter.Point(), letter.letter);
}

void LevelComponent::UseFlowerHint() {
    if (CanApplyHint()) StartRoutine(RunHint(FlowerHint()));
}

Routine LevelComponent::FlowerHint() {
    std::vector<Letter> letters = GetLettersLeft();
    Play(Sound::FlowerHint);
    CollectionUtil::Shuffle(letters);
    // With 9 letters left four are opened, with 2 left both are. Only the first asks for a
    // vibration, so that several coins do not buzz one after another.
    for (std::size_t i = 0; i < std::min(letters.size(), kFlowerCells); ++i) {
        OpenLetter(letters[i], i == 0);
        gridComponent->FlowerHint(letters[i].Point(), letters[i].letter);
    }
    co_await WaitSeconds(kFlowerTime);
}

// --- The magnifier

void LevelComponent::UseMagnifierHint() {
    if (!magnifierBtnComponent->IsOn() || !CanApplyHint()) return;
    auto* dialog = _dialogFactory->GetDialog<IOpenLetterDialog>();
    if (!dialog) return magnifierBtnComponent->ShowImmediately();
    _nudge.ForceResetHintOffer();

    std::vector<CellHintHelper> cells;
    for (const Letter& letter : GetLettersLeft()) {
        cells.push_back({gridComponent->CellSize(), gridComponent->GetCellPosition(letter.Point()),
                         Guard([this, letter] { OnMagnifierPick(letter); })});
    }
    _picker = dialog;
    // The button goes once the picker is fully up; picking a cell and cancelling both bring it
    // back.
    dialog->OnShowComplete.Add(this, [this] { magnifierBtnComponent->HideImmediately(); });
    dialog->Set(cells, magnifierBtnComponent->PivotPos(), Guard([this] { OnMagnifierCancel(); }))->Show();
}

void LevelComponent::OnMagnifierPick(const Letter& letter) {
    // The hint is paid for here and not when the picker opens, so a cancel costs nothing. The
    // order of the test matters: TryUseHint is reached only if input is accepted and the hint is
    // not free. A hint without data counts as not free.
    const HintData* data = FindHintData(_gameData->HintData(), HintType::Magnifier);
    const bool isFree = data && data->isFree;
    if (!AcceptsInput() || !(isFree || _playerDataController->TryUseHint(HintType::Magnifier)))
        return OnMagnifierCancel();
    magnifierBtnComponent->ShowImmediately();
    StartRoutine(RunHint(MagnifierHint(letter)));
}

// The picker never switches input off, and whatever did will switch it on again.
void LevelComponent::OnMagnifierCancel() {
    _nudge.NewHintOfferTimer();
    magnifierBtnComponent->ShowImmediately();
}

// Takes the letter by value, because the reference handed to OnMagnifierPick need not outlive the
// first co_await.
Routine LevelComponent::MagnifierHint(Letter letter) {
    OpenLetter(letter, false);
    Play(Sound::MagnifierHint);
    co_await gridComponent->WaitMagnifierHint(letter);
}

}  // namespace qv::game
