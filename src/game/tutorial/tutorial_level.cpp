/*
 * Teaches a crossword one word at a time, taking the first word not yet complete, marking it on
 * the grid and tracing it on the wheel. Show starts Open, which sets up grid and wheel and enters
 * Step; a string then reaches InspectString, which leads to RejectWord or AcceptWord, and the
 * latter goes on to the next Step or to Finish. What has been found is kept in
 * _currentTask.progress, and CurrentWord reads it afresh on each call. Input is on only while the
 * player is expected to trace a word.
 */
#include "game/tutorial/tutorial_level.h"

#include "core/bootstrap/init_helper.h"
#include "core/events/level_events.h"
#include "core/levels/chapter_settings.h"
#include "core/util/collection_util.h"
#include "engine/base/utf8.h"

namespace qv::game {

void TutorialLevel01::AddListeners() {
    // A tester's jump takes the saved progress away from under the lesson.
    _playerDataController->CheatSkinChanged.Add(this, [this] {
        // After Finish the same view may be showing the level-complete screen, which a jump must
        // not switch off.
        if (_isTeaching) Disable();
    });
    wheelComponent->OnPathDropped.Add(this, &TutorialLevel01::TraceWord);
    wheelComponent->OnShuffle.Add(this, [this](bool isRunning) {
        // A shuffle that ends while input is off starts no hint, because whichever routine is
        // running traces the word itself when it is due.
        if (!isRunning && IsInputEnable()) TraceWord();
    });
    gridComponent->OnRefitted.Add(this, [this] {
        // Marks get their size and position copied from the grid, so they must be laid out again
        // when it changes. Testing the first is enough, as MarkCells fills from the front and
        // HideCells hides them all.
        if (!_cells.empty() && _cells.front()->View().IsActive()) MarkCells();
    });
}

void TutorialLevel01::RemoveListeners() {
    if (_playerDataController) _playerDataController->CheatSkinChanged.RemoveAll(this);
    wheelComponent->OnPathDropped.RemoveAll(this);
    wheelComponent->OnShuffle.RemoveAll(this);
    gridComponent->OnRefitted.RemoveAll(this);
}

void TutorialLevel01::Show(ConcreteCrossword task) {
    // Ends whatever an earlier run left waiting, so that two lessons never drive the same wheel.
    StopAllRoutines();
    _currentTask = task;
    _happiness = {.startPoints = _playerDataController->PlayerData().happiness};
    _isTeaching = true;
    StartRoutine(Open());
}

void TutorialLevel01::Disable() {
    StopAllRoutines();
    // The music is stopped only if the lesson was still on; Finish has already stopped it
    // otherwise.
    if (std::exchange(_isTeaching, false)) backgroundSoundComponent->Stop();
    SetInput(false);
    SetActive(false);
}

Routine TutorialLevel01::Open() {
    _eventDispatcher->TriggerEvent(events::kGameScreenTriggerChanged, {{this}, ScreenTriggerType::Level});
    if (_analytics) _analytics->StartNewLevel();
    backgroundSoundComponent->Play();
    SetInput(false);
    SetActive(true);

    levelTf->HideImmediately();
    CallAfter(*this, 0.5, [this] {
        levelTf->Apply(ValueParam(_playerDataController->LocalizedLevel())).ShowImmediately();
    });
    if (_coinsUi) _coinsUi->HideImmediately();

    Play(Cue::LevelStart);
    co_await WaitCallback([this](Action done) {
        // Shared by grid and wheel, hence the count of 2: the wait ends when both have reported.
        const InitHelper latch(2, std::move(done));
        gridComponent->Init(_currentTask, {}, latch);
        wheelComponent->Init(this, _currentTask.crossword->chars, latch, IWheelComponent::kAnyLength);
    });
    _eventDispatcher->TriggerEvent(events::kGameLevelInitialized, {{this},
                                                                   _currentTask.progress->level,
                                                                   *_currentTask.crossword,
                                                                   _playerDataController->LocalizedLevel()});
    co_await WaitSeconds(1);

    _eventDispatcher->TriggerEvent(events::kGameLevelStartBegin, {this});
    // A task whose words are all complete has nothing to teach and goes straight to the finish.
    StartRoutine(CurrentWord() ? Step() : Finish());
    _eventDispatcher->TriggerEvent(events::kGameLevelStartComplete, {this});
}

// Null once each word is complete, which is how the lesson knows that it is over.
const WordProgress* TutorialLevel01::CurrentWord() const {
    return CollectionUtil::FindBy(_currentTask.progress->taskProgress.wordsProgress, &Word::isComplete,
                                  false);
}

// Must run only while a word is left, since CurrentWord is used unchecked below; Open and
// AcceptWord both see to that. Input comes back last, after the tooltip and the marks are up.
Routine TutorialLevel01::Step() {
    SetInput(false);
    HideCells();
    wheelComponent->ClearSelecting();

    const int found = _currentTask.progress->taskProgress.CompleteWordCount();
    // With three terms, 0 words found gives the first, 1 the second, and 2 or more the third. The
    // list must not be empty, or the size minus one would wrap around.
    const std::string& term = tooltipTerms[std::min<std::size_t>(found, tooltipTerms.size() - 1)];
    tooltipComponent->SetValues(term, nullptr, ValueParam(unicode::ToUpper(CurrentWord()->word)));
    co_await WaitCallback([this](Action done) { tooltipComponent->Show(std::move(done)); });

    MarkCells();
    TraceWord();
    SetInput(true);
}

void TutorialLevel01::MarkCells() {
    const WordProgress* word = CurrentWord();
    if (!word) return;
    while (_cells.size() < word->map.size()) _cells.push_back(&cellsTr->Instantiate("Mark", cellPref));
    // The pool only grows. After a word of 5 letters, one of 3 reuses the first three cells, and
    // the other two stay hidden because Step hid them all. A letter already filled by a crossing
    // word is shown, the others stay blank and highlighted.
    for (std::size_t i = 0; i < word->map.size(); ++i) {
        const Letter& letter = word->map[i];
        _cells[i]
            ->ResetStateLayers()
            .SetSize(gridComponent->CellSize())
            .SetPosition(gridComponent->GetCellPosition(letter.Point()))
            .SetStateLayer(letter.isCompleted ? CellStateType::Complete : CellStateType::CommonHighlighted)
            .SetLetter(letter.isCompleted ? letter.letter : "")
            .ShowImmediately();
        _cells[i]->Punch();
    }
}

void TutorialLevel01::HideCells() {
    for (CellComponent* cell : _cells) cell->HideImmediately();
}

void TutorialLevel01::TraceWord() {
    if (const WordProgress* word = CurrentWord()) wheelComponent->ShowHint(*word);
}

void TutorialLevel01::InspectString(const std::string& str) {
    // Counted in characters, not bytes. The wheel is set to pass on any length, so a mere tap ends
    // up here and is cleared without counting as a mistake.
    if (unicode::Length(str) < 2) {
        wheelComponent->ResetInput();
        return TraceWord();
    }
    const WordProgress* word = _currentTask.progress->taskProgress.FindWord(str);
    // Compares addresses, so only the word being taught passes. Another word of the crossword that
    // is still open is turned down as wrong, which keeps the lesson in order.
    if (word && word == CurrentWord()) {
        StartRoutine(AcceptWord(*word));
    } else if (word && word->isComplete) {
        StartRoutine(RejectWord(Cue::WordRepeated, HapticTypes::Warning));
    } else {
        StartRoutine(RejectWord(Cue::WrongWord, HapticTypes::Failure));
    }
}

Routine TutorialLevel01::RejectWord(Cue cue, HapticTypes haptic) {
    Play(cue);
    _tools->Vibration()->Play(haptic);
    SetInput(false);
    co_await wheelComponent->WaitWordFailAnim();
    SetInput(true);
    // Cleared only after the failure animation has ended, and then the hint starts over.
    wheelComponent->ResetInput();
    TraceWord();
}

// The word is taken by value, so the routine has its own copy to use across its waits and to mark
// as complete for the event.
Routine TutorialLevel01::AcceptWord(Word word) {
    HideCells();
    tooltipComponent->Hide();
    wheelComponent->HideHint();
    Play(Cue::WordFound);
    _tools->Vibration()->Play(HapticTypes::Success);
    SetInput(false);
    wheelComponent->PlayWordCompleteAnim();

    std::vector<AnswerVfxHelper> letters;
    letters.reserve(word.map.size());
    for (const Letter& letter : word.map) {
        // The letter is captured by value, because the callback runs after this loop has ended.
        letters.push_back({letter.letter, gridComponent->GetCellPosition(letter.Point()),
                           [this, letter] { gridComponent->SetComplete(letter.Point(), letter.letter); }});
    }
    answerFlyVfx->FlyToGrid(wheelComponent->WordPreviewPosition(), gridComponent->CellSize(),
                            std::move(letters));

    // Must come before CurrentWord is asked below, or the word just found would still count as
    // open and the last one would not be noticed.
    _playerDataController->CompleteWord(word);
    word.SetComplete();
    const bool isLast = !CurrentWord();
    _happiness.Increase(unicode::Length(word.word));
    _eventDispatcher->TriggerEvent(events::kGameWordComplete, {{this}, word, isLast});

    // The pause separates two words; after the last one Finish follows at once.
    if (!isLast) co_await WaitSeconds(0.5);
    co_await (isLast ? Finish() : Step());
}

// The chapter number comes from the progress and the task number from the crossword. A chapter
// missing from the data counts as not complete.
GameResult TutorialLevel01::MakeResult() const {
    const int chapterId = _currentTask.progress->level;
    const int taskId = _currentTask.crossword->level;
    const Chapter* chapter = FindChapter(_gameData->ChaptersData(), chapterId);
    return {
        .chapterId = chapterId,
        .taskId = taskId,
        .totalLevel = _playerDataController->LocalizedLevel(),
        .isChapterComplete = chapter && taskId >= chapter->MaxCrosswordLevel(),
        .isCleanWin = true,
        .happiness = _happiness,
    };
}

Routine TutorialLevel01::Finish() {
    if (_analytics) _analytics->LevelComplete();
    const GameResult result = MakeResult();
    _eventDispatcher->TriggerEvent(events::kGameLevelFinishBegin, {{this}, result, true});
    Play(Cue::LevelComplete);
    // Points and reward are booked before the first wait, so a Disable during the greeting cannot
    // lose them.
    _playerDataController->UpdateHappiness(_happiness.Total());
    // Paid with the last word, as on the level screen; the level-complete screen only shows it coming in.
    _playerDataController->CollectReward(LevelReward(_gameData->ChapterSettings(), result), true);
    wheelComponent->ClearSelecting();
    co_await greetingComponent->WaitShow();

    Play(Cue::LevelHide);
    backgroundSoundComponent->Stop();
    CallAfter(*this, 0.2, [this] { levelTf->HideImmediately(); });
    gridComponent->Hide();
    wheelComponent->Hide();
    _tools->Vibration()->Play(HapticTypes::MediumImpact);

    // From here on a tester's jump no longer closes the view.
    _isTeaching = false;
    if (levelCompleteComponent) {
        levelCompleteObj->SetActive(true);
        levelCompleteComponent->Show(result);
    }
    // Sent without waiting for the level-complete screen, whose Show only starts its routine, and
    // sent also when there is no such screen.
    _eventDispatcher->TriggerEvent(events::kGameLevelFinishComplete, {{this}, result, true});
}

}  // namespace qv::game
