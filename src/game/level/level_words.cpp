/*
 * Judges the word the player hands in and carries out the result. InspectString closes the input
 * and picks one of five outcomes; each runs as a routine that ends in Resume, or in FinishLevel
 * once the grid is complete. After a grid word CheckReadyWords also completes the words that have
 * become ready through it. When a single word is left, Resume starts a timer through
 * CheckLastWord, and completing a word stops it.
 */
#include "core/events/level_events.h"
#include "core/happiness/i_happiness_points_controller.h"
#include "core/tooltips/i_tooltip_controller.h"
#include "core/vfx/i_coins_fly_vfx.h"
#include "engine/base/utf8.h"
#include "game/level/level_component.h"

namespace qv::game {

namespace {

// Seconds that CompleteWord waits after sending the letters off. FlyToGrid isn't awaited, so this
// pause stands in for the flight.
constexpr double kFlightTime = 0.5;
constexpr double kLastWordDelay = 2;
// Seconds between two cells; a word of 5 letters takes about 0.1.
constexpr double kHighlightStep = 0.02;

}  // namespace

void LevelComponent::OnShuffle(bool isRunning) {
    // The end of a shuffle opens the input only if the screen gate is open, since InspectString
    // closes that gate while it judges a word.
    if (_isShowHideRunning) return;
    // A word that was handed in meanwhile gives the input back by itself.
    SetInputEnable(!isRunning && canvasGroup->BlocksRaycasts());
    if (!isRunning) return;
    _isShuffleUsed = true;
    _nudge.NewHintOfferTimer();
}

void LevelComponent::InspectString(const std::string& str) {
    SetScreenInput(false);
    _nudge.NewHintOfferTimer();
    // An empty string or a single letter is no attempt at a word: it costs neither the combo nor
    // the clean win.
    if (unicode::Length(str) < 2) return Resume();

    SetInputEnable(false);
    // The grid is asked before the vocabulary, so a word known to both counts as a grid word.
    const WordProgress* word = Progress().FindWord(str);
    if (word && !word->isComplete) {
        Play(Sound::WordFound);
        Vibrate(HapticTypes::Success);
        // Goes through the queue, unlike the other outcomes: it waits for commands scheduled
        // earlier and holds back later ones until CompleteWord calls done.
        Schedule([this, str](Action done) { StartRoutine(CompleteWord(str, done)); });
    } else if (word) {
        // A repeated grid word breaks the combo through FailWord but leaves _isCleanWin alone;
        // only an unknown word clears that flag.
        _eventDispatcher->TriggerEvent(events::kGameWordFailed, {this});
        gridComponent->ShakeWord(word->map);
        Play(Sound::WordRepeated);
        Vibrate(HapticTypes::Warning);
        StartRoutine(FailWord());
    } else if (vocabularyComponent->IsWordComplete(str)) {
        Play(Sound::WordRepeated);
        Vibrate(HapticTypes::Warning);
        StartRoutine(FailAdditionalWord());
    } else if (vocabularyComponent->IsWordExist(str)) {
        Play(Sound::BonusWordFound);
        Vibrate(HapticTypes::Success);
        StartRoutine(CompleteAdditionWord(str));
    } else {
        _eventDispatcher->TriggerEvent(events::kGameWordFailed, {this});
        _isCleanWin = false;
        Play(Sound::WordWrong);
        Vibrate(HapticTypes::Warning);
        StartRoutine(FailWord());
    }
}

// --- Words of the grid

Routine LevelComponent::CompleteWord(std::string text, Action callback) {
    // Looked up again because the command may have waited in the queue and the word may be
    // complete by now. It is a copy, as the routine needs it after the wait. The text must be a
    // word of the grid.
    const Word word = *Progress().FindWord(text);
    if (word.isComplete) {
        Resume();
        // The callback is due on this way out too, or the queue would stand still.
        co_return Call(callback);
    }

    SetInputEnable(false);
    const int extraPoints = ScoreWord(word);
    // The player data doesn't have this word yet, so it is still among those left: 2 means one
    // more to find and a combo is shown, 1 means this was the last.
    if (WordsLeft() > 1) ShowCombo(extraPoints);
    wheelComponent->PlayWordCompleteAnim();
    TryStopSelectLastWordProcess();
    _nudge.DropHintOfferCounter();
    FlyLettersToGrid(word);
    co_await WaitSeconds(kFlightTime);

    // Saved only after the flight, and before AnnounceWord and the test of isComplete, which both
    // read the new progress.
    _playerDataController->CompleteWord(word);
    AnnounceWord(word);
    Progress().isComplete ? FinishLevel() : CheckReadyWords();
    Call(callback);
}

void LevelComponent::FlyLettersToGrid(const Word& word) {
    // Asked for while the word is still incomplete, as the feature lists only uncompleted letters.
    const std::vector<Letter> rewarded = RewardedLetters();
    const Vec2 cellSize = gridComponent->CellSize();
    std::vector<AnswerVfxHelper> letters;
    for (const Letter& letter : word.map) {
        const Vec2 cellPos = gridComponent->GetCellPosition(letter.Point());
        const bool hasCoin = std::ranges::count(rewarded, letter.Point(), &Letter::Point) > 0;
        // Captures by value, because the letters land after this method has returned.
        const auto onLanded = [=, this] {
            gridComponent->SetComplete(letter.Point(), letter.letter);
            if (hasCoin) CollectCoinFrom(letter.Point(), cellSize.x, nullptr);
        };
        letters.push_back({letter.letter, cellPos, onLanded});
    }
    answerFlyVfx->FlyToGrid(wheelComponent->WordPreviewPosition(), cellSize, std::move(letters));
}

// Only the picture: the rewarded-word feature pays when it hears of the word or the letter.
void LevelComponent::CollectCoinFrom(Point cell, float side, Action onArrived) {
    // Without a counter there is nowhere to fly to, and only the cell is marked.
    if (_coinsUiComponent) {
        coinsFlyVfx->SinglePlay(gridComponent->GetCellPosition(cell), _coinsUiComponent->PositionOnCanvas(),
                                static_cast<int>(side), std::move(onArrived));
    }
    gridComponent->SetCollected(cell);
}

int LevelComponent::ScoreWord(const Word& word) {
    IHappinessPointsController* happiness = _featureProvider->HappinessPointsController();
    if (!happiness) return 0;
    // Counts letters, not bytes: "été" scores 3, though it takes 5 bytes in UTF-8. The extra
    // points are read after the word has been counted.
    happiness->WordCompleted(unicode::Length(word.word));
    return happiness->ExtraPoints();
}

void LevelComponent::ShowCombo(int extraPoints) {
    const IHappinessPointsController* happiness = _featureProvider->HappinessPointsController();
    if (happiness && happiness->IsComboReady()) comboViewComponent->Show(extraPoints);
}

void LevelComponent::AnnounceWord(const Word& word) {
    // The word passed in was copied before it was completed, so the event takes its state afresh
    // from the progress. Callers must have saved the word first.
    _eventDispatcher->TriggerEvent(events::kGameWordComplete,
                                   {{this}, *Progress().FindWord(word.word), Progress().isComplete});
}

void LevelComponent::CheckReadyWords() {
    SetScreenInput(false);
    std::vector<Word> ready;
    // Copies the words, because FastCompleteWord changes the progress while it goes through them.
    std::ranges::copy_if(Progress().wordsProgress, std::back_inserter(ready), &Word::IsReadyToComplete);
    ready.empty() ? Resume() : FastCompleteWord(ready);
}

// Completes all the words in one go, with no flight and no wait, and shows one combo for their
// sum: words worth 5 and 3 extra points show 8.
void LevelComponent::FastCompleteWord(const std::vector<Word>& words) {
    SetInputEnable(false);
    TryStopSelectLastWordProcess();
    _nudge.DropHintOfferCounter();

    int extraPoints = 0;
    for (const Word& word : words) {
        for (const Letter& letter : word.map) gridComponent->SetComplete(letter.Point(), letter.letter);
        _playerDataController->CompleteWord(word);
        extraPoints = MathUtil::SaturatingAdd(extraPoints, ScoreWord(word));
        AnnounceWord(word);
    }
    // Here the words are already saved, so more than 0 left asks the same as more than 1 does in
    // CompleteWord.
    if (WordsLeft() > 0) ShowCombo(extraPoints);
    Progress().isComplete ? FinishLevel() : Resume();
    Vibrate(HapticTypes::Success);
    Play(Sound::WordFound);
}

Routine LevelComponent::FailWord() {
    if (auto* happiness = _featureProvider->HappinessPointsController()) happiness->WordFailed();
    comboViewComponent->DropStreak().Hide();
    _nudge.TryOfferUseHintOnWordFail();
    // InspectString has closed both gates, so no new word can come in until the animation ends and
    // Resume opens them.
    co_await wheelComponent->WaitWordFailAnim();
    Resume();
}

// --- Bonus words

Routine LevelComponent::FailAdditionalWord() {
    // Softer than FailWord: a repeated bonus word leaves the happiness points and the combo streak
    // as they are.
    vocabularyComponent->FailAnim();
    _nudge.TryOfferUseHintOnWordFail();
    co_await wheelComponent->WaitWordFailAnim();
    Resume();
}

Routine LevelComponent::CompleteAdditionWord(std::string word) {
    _eventDispatcher->TriggerEvent(events::kGameAdditionalWordCompleted, {{this}, word});
    _nudge.DropHintOfferCounter();
    wheelComponent->PlayWordCompleteAnim();
    // Has to be visible before the letters are built, since they take its pivot as their target.
    // The word itself is added when they have landed.
    if (!vocabularyComponent->IsVisible()) vocabularyComponent->ShowImmediately({});

    std::vector<AnswerVfxHelper> letters;
    for (const std::string& letter : unicode::Letters(word))
        letters.push_back({letter, vocabularyComponent->PivotPos()});
    co_await answerFlyVfx->WaitFlyToVocabulary(wheelComponent->WordPreviewPosition(),
                                               gridComponent->CellSize(), std::move(letters));
    vocabularyComponent->AddWord(word);
    _playerDataController->CompleteAdditionalWord(word);

    // Still not enabled after a bonus word has been saved, so it is activated now. The input stays
    // closed until the tooltip is done with.
    if (!vocabularyComponent->IsVocabularyEnable()) {
        wheelComponent->ClearSelecting();
        vocabularyComponent->SetActivated();
        if (ITooltipController* tooltips = _featureProvider->TooltipController())
            co_await WaitCallback([tooltips](Action done) { tooltips->CheckVocabularyTooltip(done); });
    }
    Resume();
}

// --- The last word

void LevelComponent::CheckLastWord() {
    // Resume comes here after every word, so a handle already held keeps the delay from being
    // started over.
    if (_selectLastWordProcess || WordsLeft() != 1) return;
    // One word is left, so the search can't run off the end.
    const auto last = std::ranges::find(Progress().wordsProgress, false, &Word::isComplete);
    _selectLastWordProcess = StartRoutine(SelectLastWord(last->word));
}

void LevelComponent::TryStopSelectLastWordProcess() {
    if (_selectLastWordProcess) _selectLastWordProcess->Stop();
    _selectLastWordProcess.reset();
}

Routine LevelComponent::SelectLastWord(std::string text) {
    co_await WaitSeconds(kLastWordDelay);
    // Highlighting redraws the cells, which would cut a hint's animation short.
    co_await WaitUntil([this] { return IsInputEnable(); });
    // Takes its turn in the queue, so the highlighting doesn't run in the middle of another
    // command.
    Schedule([this, text](Action done) { StartRoutine(HighlightWord(text, done)); });
}

Routine LevelComponent::HighlightWord(std::string text, Action callback) {
    Play(Sound::LastWord);
    const std::size_t length = Progress().FindWord(text)->map.size();
    for (std::size_t i = 0; i < length; ++i) {
        // Looked up at each step, as the progress can change during the waits and a letter may
        // have been revealed meanwhile.
        const Letter letter = Progress().FindWord(text)->map[i];
        gridComponent->SetHighlighted(letter.Point(), letter.IsRevealed() ? letter.letter : "", true);
        co_await WaitSeconds(kHighlightStep);
    }
    Call(callback);
}

}  // namespace qv::game
