/*
 * Chooses the crossword to play and records what happens in it. InitProgress and
 * OnShowLevelRequest both go through ResolveCurrentTask, which starts the first crossword, moves
 * on to the next or resumes the stored one. Changes to the progress are followed by a save, and
 * the chapter id doubles as the skin id. TrySetTask instead jumps to a given crossword and keeps
 * the old progress readable through a snapshot until the next request resolves again.
 */
#include "core/features/i_feature_provider.h"
#include "core/game_data/i_game_data.h"
#include "core/happiness/i_happiness_points_controller.h"
#include "core/localization/i_localization_controller.h"
#include "core/online/i_analytics_manager.h"
#include "core/player/player_data_controller.h"
#include "core/util/math_util.h"

namespace qv {

namespace {

// A record saved without its crossword progress reads as crossword 0, and crosswords count from 1.
bool HasTask(const ChapterProgress* progress) {
    return progress && progress->taskProgress.level != 0;
}

bool HasWords(const ChapterProgress* progress) {
    return progress && !progress->taskProgress.wordsProgress.empty();
}

int Next(int number) {
    return MathUtil::SaturatingAdd(number, 1);
}

struct Totals {
    int levels = 0;
    int letters = 0;
};

// A chapter's highest level number stands for its count of crosswords, since levels count from 1.
// With chapters 1 and 2 ending at levels 5 and 8, a call for chapter 3 gives 13 levels.
Totals TotalsBefore(const std::vector<Chapter>& chapters, int chapterId) {
    Totals totals;
    for (const Chapter& chapter : chapters) {
        if (chapter.level >= chapterId) continue;
        totals.levels += chapter.MaxCrosswordLevel();
        for (const Crossword& crossword : chapter.tasks) {
            for (const Word& word : crossword.words) totals.letters += static_cast<int>(word.map.size());
        }
    }
    return totals;
}

}  // namespace

void PlayerDataController::InitProgress() {
    const SystemLanguage language = _localizationController->Language();
    // Carries the progress held in the player data over into the per-language record. The zero sum
    // limits this to a record in which no crossword has been counted, so later starts do not
    // overwrite newer progress. It has to come before ResolveCurrentTask, which would otherwise
    // start crossword 1 and make the sum 1.
    if (_playerData->currentTaskCount > 0 && GetCompleteTasksSum() == 0) {
        _playerProgress->UpdateProgress({language, _playerData->currentTaskCount, _playerData->progress});
    }
    _playerProgress->activeLanguage = language;
    _playerProgress.Save();

    // Read before resolving, because starting a crossword may call SetSkin. With skin 2 stored and
    // a crossword of chapter 3 resolved, UpdateSkin(3) runs and SkinChanged follows from its
    // callback.
    const int skinBefore = _playerData->skinId;
    _concreteCrossword = ResolveCurrentTask();
    if (!_concreteCrossword || _concreteCrossword->progress->level == skinBefore) return;
    _gameData->UpdateSkin(_concreteCrossword->progress->level,
                          Guard([this] { SkinChanged.Invoke(GetActiveSkin()); }));
}

void PlayerDataController::OnShowLevelRequest() {
    // After a jump this also moves the current crossword off the snapshot and back onto the stored
    // progress.
    _concreteCrossword = ResolveCurrentTask();
    if (_concreteCrossword && _analyticsManager) _analyticsManager->StartNewLevel();
}

std::optional<ConcreteCrossword> PlayerDataController::ResolveCurrentTask() {
    if (!HasTask(ChapterProgress())) return StartFirstTask();
    return ChapterProgress()->taskProgress.isComplete ? StartNextTask() : ResumeTask();
}

std::optional<ConcreteCrossword> PlayerDataController::StartFirstTask() {
    const Crossword* crossword = FindCrossword(1, 1);
    if (!crossword) return std::nullopt;
    // StartTask adds one, so the first crossword is level 1 whatever count the entry held.
    ActiveEntry().tasksCount = 0;
    ActiveEntry().StartTask(1, *crossword);
    _playerProgress.Save();
    SetSkin(1);
    return ConcreteCrossword{ChapterProgress(), crossword};
}

std::optional<ConcreteCrossword> PlayerDataController::StartNextTask() {
    // Must be worked out before StartTask, which overwrites the progress that the next ids are
    // derived from.
    const TaskIds next = GetNextTaskIds();
    const Crossword* crossword = FindCrossword(next.chapter, next.level);
    if (!crossword) return std::nullopt;
    ActiveEntry().StartTask(next.chapter, *crossword);
    _playerProgress.Save();
    if (_playerData->skinId != next.chapter) SetSkin(next.chapter);
    return ConcreteCrossword{ChapterProgress(), crossword};
}

std::optional<ConcreteCrossword> PlayerDataController::ResumeTask() {
    const int chapter = ChapterProgress()->level;
    const Crossword* crossword = FindCrossword(chapter, ChapterProgress()->taskProgress.level);
    if (!crossword) return std::nullopt;
    // Only a damaged record has an unfinished level with no word left to find, which nothing could finish.
    const bool hasWordsLeft =
        !std::ranges::all_of(ChapterProgress()->taskProgress.wordsProgress, &Word::isComplete);
    // An empty word list also counts as having no words left, because all_of is true for an empty
    // range. FixTask restarts the level from scratch but leaves tasksCount alone, as the level was
    // counted when it started.
    if (!hasWordsLeft || !ChapterProgress()->IsValid(*crossword)) {
        ActiveEntry().FixTask(chapter, *crossword);
        _playerProgress.Save();
    }
    return ConcreteCrossword{ChapterProgress(), crossword};
}

// Points into the stored entry, or is null before any task. StartTask and FixTask assign over the
// same optional, so an existing pointer then shows the new task's progress.
const ChapterProgress* PlayerDataController::ChapterProgress() const {
    const LocalizedProgress& entry = ActiveEntry();
    return entry.progress ? &*entry.progress : nullptr;
}

TaskIds PlayerDataController::GetCurrentTaskIds() const {
    const qv::ChapterProgress* progress = ChapterProgress();
    if (!HasWords(progress)) return {};
    if (!progress->taskProgress.isComplete)
        return {progress->level, progress->taskProgress.level, LocalizedLevel()};
    const TaskIds next = GetNextTaskIds();
    return {next.chapter, next.level, LocalizedLevel()};
}

TaskIds PlayerDataController::GetNextTaskIds() const {
    const qv::ChapterProgress* progress = ChapterProgress();
    if (!HasWords(progress)) return {};
    const int level = progress->taskProgress.level;
    // If chapter 2 ends at level 10, level 9 leads to chapter 2, level 10, and level 10 leads to
    // chapter 3, level 1. Whether that crossword exists is not checked here; NextTaskExists and
    // StartNextTask look it up.
    if (IsLastOfChapter(progress->level, level)) return {Next(progress->level), 1, Next(LocalizedLevel())};
    return {progress->level, Next(level), Next(LocalizedLevel())};
}

bool PlayerDataController::NextTaskExists() const {
    const TaskIds next = GetNextTaskIds();
    return FindCrossword(next.chapter, next.level) != nullptr;
}

bool PlayerDataController::NextLevelIsNewChapter() const {
    // Asks about the crossword on show, not the stored entry, so after a jump the answer still
    // concerns the old one.
    return _concreteCrossword &&
           IsLastOfChapter(_concreteCrossword->progress->level, _concreteCrossword->crossword->level);
}

void PlayerDataController::CompleteWord(const Word& word) {
    EditProgress([&word](qv::ChapterProgress& progress) { progress.CompleteWord(word); });
}

void PlayerDataController::CompleteAdditionalWord(const std::string& word) {
    EditProgress([&word](qv::ChapterProgress& progress) { progress.CompleteAdditionalWord(word); });
}

void PlayerDataController::SetLetterOpened(const Letter& letter) {
    EditProgress([&letter](qv::ChapterProgress& progress) { progress.taskProgress.SetLetterOpened(letter); });
}

// Runs the edit before returning, which is why the callers can capture their arguments by
// reference.
void PlayerDataController::EditProgress(const std::function<void(qv::ChapterProgress&)>& edit) {
    if (!ActiveEntry().progress) return;
    edit(*ActiveEntry().progress);
    _playerProgress.Save();
}

bool PlayerDataController::TrySetTask(int chapter, int level) {
    const Crossword* crossword = FindCrossword(chapter, level);
    if (!crossword) return false;
    if (_concreteCrossword) {
        // FixTask below overwrites the progress in place, so the current crossword is pointed at a
        // copy first. Without it, the old crossword would be paired with the new chapter's
        // progress. On a second jump before the next request the copy is assigned to itself and
        // keeps its content.
        _progressBeforeJump = *_concreteCrossword->progress;
        _concreteCrossword->progress = &_progressBeforeJump;
    }

    const Totals before = TotalsBefore(_gameData->ChaptersData(), chapter);
    // Set by hand because FixTask does not count. With 13 levels in the earlier chapters, a jump
    // to level 2 gives 15.
    ActiveEntry().tasksCount = before.levels + level;
    ActiveEntry().FixTask(chapter, *crossword);
    _playerProgress.Save();

    if (_featureProvider && _featureProvider->HappinessPointsController()) {
        _featureProvider->HappinessPointsController()->InitOnLevelStart(chapter, level, before.letters);
    }
    SetSkin(chapter);
    CheatSkinChanged.Invoke(GetActiveSkin());
    return true;
}

const Crossword* PlayerDataController::FindCrossword(int chapter, int level) const {
    const Chapter* found = FindChapter(_gameData->ChaptersData(), chapter);
    return found ? found->FindCrossword(level) : nullptr;
}

bool PlayerDataController::IsLastOfChapter(int chapter, int level) const {
    const Chapter* found = FindChapter(_gameData->ChaptersData(), chapter);
    // A chapter that is not found has a maximum of 0, so its levels count as last and the next ids
    // move to the following chapter. The comparison also covers a stored level beyond the
    // chapter's end.
    return level >= (found ? found->MaxCrosswordLevel() : 0);
}

}  // namespace qv
