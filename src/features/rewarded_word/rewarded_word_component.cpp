/*
 * Runs a bonus on one crossword word at a time, paying coins for its letters as they are
 * uncovered. A level request first discards a stored word that no longer fits, then may choose
 * another; the choice sits in the active language's entry and is saved. While the word runs,
 * letter and word events lead to PayFor(), which marks cells as paid in the stored copy. Finishing
 * the level clears the choice and may advance the count that the next one waits for.
 */
#include "features/rewarded_word/rewarded_word_component.h"

#include <algorithm>

#include "core/events/event_names.h"
#include "core/features/rewarded_word/rewarded_word_config.h"
#include "core/time/time_util.h"
#include "core/util/math_util.h"
#include "core/util/random_util.h"

namespace qv::rewarded_word {

namespace {

constexpr double kPlayerDataTimeOut = 30;

const RewardedWord& Settings() {
    return Config<RewardedWordConfig>().Settings();
}

bool Holds(const std::vector<Letter>& cells, const Letter& letter) {
    return std::ranges::any_of(cells, [&](const Letter& cell) { return cell.IsEqual(letter); });
}

}  // namespace

RewardedWordProgressModel& RewardedWordComponent::Data::Progress() {
    // The reference points into the vector, so adding an entry for another language can invalidate
    // one obtained earlier; fetch it again after a language change.
    const auto entry = std::ranges::find(progress, activeLanguage, &RewardedWordProgressModel::language);
    return entry != progress.end()
               ? *entry
               : progress.emplace_back(RewardedWordProgressModel{.language = activeLanguage});
}

void RewardedWordComponent::Initialize() {
    if (!IsEnable()) return;
    SetLanguage(_localizationController->Language());
    _localizationController->OnLanguageChanged.Add(this, &RewardedWordComponent::SetLanguage);
    _eventDispatcher->AddListener(events::kGameShowLevelRequest, this,
                                  &RewardedWordComponent::OnShowLevelRequest);
    _eventDispatcher->AddListener(events::kGameLevelFinishBegin, this,
                                  &RewardedWordComponent::OnLevelComplete);
    _eventDispatcher->AddListener(events::kGameScreenTriggerChanged, this,
                                  &RewardedWordComponent::OnScreenTriggerChanged);
    // A word kept from an earlier run can be checked only once the player data is there to supply
    // the current crossword.
    if (!Entry().isStarted) return;
    StartRoutine(TimeUtil::WaitUntil([this] { return _playerDataController->IsInitialized(); },
                                     [this] { DropMisfitWord(); }, kPlayerDataTimeOut));
}

void RewardedWordComponent::SetLanguage(SystemLanguage language) {
    if (std::exchange(_data->activeLanguage, language) != language) _data.Save();
}

// An update may have changed the level under a stored word.
void RewardedWordComponent::DropMisfitWord() {
    const std::optional<ConcreteCrossword> task = _playerDataController->GetCurrentTask();
    // A finished entry has no word, so it returns here and keeps its skipLevel; resetting it would
    // allow a second word on the same level.
    if (!task || !Entry().HaveProgress() || Entry().IsValid(*task->crossword)) return;
    Entry().Reset();
    _data.Save();
}

bool RewardedWordComponent::IsEnable() const {
    return Settings().isEnable;
}

bool RewardedWordComponent::InProgress() const {
    return Entry().IsRunning() && Entry().startLevel == _playerDataController->LocalizedLevel();
}

bool RewardedWordComponent::IsRewardedWord(const Word& word) const {
    return Entry().IsRunning() && Entry().word->word == word.word;
}

bool RewardedWordComponent::IsRewardedLetter(const Letter& letter) const {
    return Holds(GetUncompletedLetters(), letter);
}

std::vector<Letter> RewardedWordComponent::GetUncompletedLetters() const {
    if (!IsEnable() || !Entry().IsRunning()) return {};
    // Works on a copy, so erasing the paid letters here leaves the stored word whole.
    std::vector<Letter> letters = Entry().word->map;
    std::erase_if(letters, [](const Letter& letter) { return letter.isCompleted; });
    return letters;
}

// --- Choosing

void RewardedWordComponent::OnShowLevelRequest() {
    // First of all, or a level that gets no word would show the coins of another.
    DropMisfitWord();

    const std::optional<ConcreteCrossword> task = _playerDataController->GetCurrentTask();
    const int level = _playerDataController->LocalizedLevel();
    // skipLevel marks a level already decided against or paid out, so showing it again brings no
    // second draw; a running word of this level is kept too.
    if (!task || level < Settings().startLevel || level == Entry().skipLevel || InProgress()) return;
    TryChooseWord(level, task->progress->taskProgress);
    _data.Save();
}

void RewardedWordComponent::TryChooseWord(int level, const CrosswordProgress& progress) {
    std::vector<const Word*> untouched;
    for (const Word& word : progress.wordsProgress) {
        if (!word.isComplete && std::ranges::none_of(word.map, &Letter::IsRevealed))
            untouched.push_back(&word);
    }

    RewardedWordProgressModel& entry = Entry();
    // The first choice ever needs no wait. After that, with a delay of 3 and a word fully paid on
    // level 20, levels 21 to 23 raise completedLevels to 3 and level 24 is the first that is due.
    const bool isDue = !entry.isActivated || entry.completedLevels >= entry.delay;
    if (!isDue || untouched.empty()) {
        entry.skipLevel = level;
    } else if (RandomUtil::NextPercent() < Settings().chance) {
        entry.Start(level, Settings().levelDelay,
                    *untouched[RandomUtil::Next(static_cast<int>(untouched.size()))]);
        EnableCrosswordEvents();
    } else {
        // A lost draw keeps completedLevels and sets the delay to 1, so finishing this level makes
        // the next one due. Reset() goes first because it also clears skipLevel.
        entry.Reset();
        entry.skipLevel = level;
        entry.delay = 1;
    }
}

void RewardedWordComponent::OnScreenTriggerChanged(const ScreenTriggerEvent& event) {
    using enum ScreenTriggerType;
    // A word restored from storage was not chosen in this session, so its listeners are attached
    // on entering the level.
    if (event.screenTrigger == Level && InProgress()) EnableCrosswordEvents();
    if (event.screenTrigger == Home || event.screenTrigger == LevelComplete) DisableCrosswordEvents();
}

void RewardedWordComponent::OnLevelComplete() {
    if (_playerDataController->LocalizedLevel() < Settings().startLevel) return;
    Entry().LevelComplete();
    _data.Save();
}

// --- Paying

void RewardedWordComponent::EnableCrosswordEvents() {
    if (std::exchange(_crosswordEventsEnable, true)) return;
    _eventDispatcher->AddListener(events::kGameWordComplete, this, &RewardedWordComponent::OnWordComplete);
    _eventDispatcher->AddListener(events::kGameLetterOpened, this, &RewardedWordComponent::OnLetterOpen);
}

void RewardedWordComponent::DisableCrosswordEvents() {
    if (!std::exchange(_crosswordEventsEnable, false)) return;
    _eventDispatcher->RemoveListener(events::kGameWordComplete, this, &RewardedWordComponent::OnWordComplete);
    _eventDispatcher->RemoveListener(events::kGameLetterOpened, this, &RewardedWordComponent::OnLetterOpen);
}

void RewardedWordComponent::OnLetterOpen(const LetterOpenEvent& event) {
    PayFor({event.letterProgress});
}

// The chosen word uncovers all that is left of it, a crossing word one cell.
void RewardedWordComponent::OnWordComplete(const WordCompleteEvent& event) {
    PayFor(event.wordProgress.map);
}

void RewardedWordComponent::PayFor(const std::vector<Letter>& uncovered) {
    RewardedWordProgressModel& entry = Entry();
    if (!entry.IsRunning()) return;
    int count = 0;
    for (Letter& letter : entry.word->map) {
        // Letters opened one by one were paid at that time and are skipped when the word
        // completes. In a five-letter word with two paid, completing it counts 3, which at 10
        // coins a letter gives 30.
        if (letter.isCompleted || !Holds(uncovered, letter)) continue;
        letter.SetComplete();
        ++count;
    }
    if (count == 0) return;

    if (std::ranges::all_of(entry.word->map, &Letter::isCompleted)) {
        // Finish() drops the word, so nothing may read entry.word after this point.
        entry.Finish();
        DisableCrosswordEvents();
    }
    _data.Save();
    _playerDataController->CollectCoins(MathUtil::SaturatingMultiply(std::max(0, Settings().coins), count),
                                        false);
}

}  // namespace qv::rewarded_word
