/*
 * Keeps the words found on the current level and supplies their definitions to the dictionary
 * dialogs. Start-up loads the built-in dictionary, waits for the player data, then subscribes to
 * game events and lists the words already found. Completed words join _currentLevelWords, and
 * their pages are built on a worker and kept in _wordDefinitions. The dialogs read that cache and
 * build a missing page on the spot, so they need a loaded dictionary but not a finished worker.
 */
#include "features/dictionary/dictionary_component.h"

#include <algorithm>

#include "core/events/event_names.h"
#include "core/events/level_events.h"
#include "core/features/dictionary/dictionary_config.h"
#include "features/dictionary/dictionary_dialog.h"
#include "features/dictionary/word_definition_dialog.h"

namespace qv::dictionary {

namespace {

// Every dictionary that ships with the game. The settings can come from outside, and name only these.
constexpr std::string_view kEnglishResource = "GameDictionaryConfig_EN";
constexpr std::string_view kBuiltInResources[] = {kEnglishResource};

const DictionarySettings& Settings() {
    return Config<DictionaryConfig>().Settings();
}

}  // namespace

void DictionaryComponent::Initialize() {
    // The test for a loaded dictionary keeps a second call from starting the routine and its
    // subscriptions again.
    if (IsSwitchedOn() && !_dictionaryConfig && TryLoad(kEnglishResource))
        StartRoutine(StartWithPlayerData());
}

Routine DictionaryComponent::StartWithPlayerData() {
    while (!_playerDataController->IsInitialized()) co_await NextFrame();
    // Nothing is awaited between subscribing and listing, so the saved words are in place before
    // the routine next gives up control.
    SubscribeGameEvents();
    ListFoundWords();
    _isInitialized = true;
    co_await CacheWordsDefinitionAsync(_currentLevelWords);
}

void DictionaryComponent::SubscribeGameEvents() {
    _eventDispatcher->AddListener(events::kGameShowLevelRequest, this,
                                  &DictionaryComponent::OnShowLevelRequest);
    _eventDispatcher->AddListener(events::kGameWordComplete, this, [this](const WordCompleteEvent& event) {
        OnWordCompleted(event.wordProgress.word);
    });
    _eventDispatcher->AddListener(
        events::kGameAdditionalWordCompleted, this,
        [this](const AdditionalWordCompleteEvent& event) { OnWordCompleted(event.word); });
}

bool DictionaryComponent::IsSwitchedOn() const {
    return Settings().isEnable && _localization->Language() == SystemLanguage::English;
}

// Can turn false with the dictionary still in memory, for example when the language changes.
bool DictionaryComponent::IsEnable() const {
    return _dictionaryConfig && IsSwitchedOn();
}

bool DictionaryComponent::IsLevelCondition() const {
    const bool isFinished = _gameData->SharedData().ScreenTrigger() == ScreenTriggerType::LevelComplete;
    // A level just completed counts as passed: level 9 on the LevelComplete screen meets a
    // requirement of 10. The sum is 64-bit so that adding 1 to the largest int cannot overflow.
    return std::int64_t{_playerDataController->LocalizedLevel()} + (isFinished ? 1 : 0) >=
           Settings().levelRequired;
}

// --- Content

bool DictionaryComponent::TryLoad(std::string_view resourceName) {
    // Names outside the built-in list are refused before the resource manager is asked.
    if (std::ranges::count(kBuiltInResources, resourceName) == 0) return false;
    std::optional<GameDictionaryConfig> content =
        _resourceManager->LoadResource<GameDictionaryConfig>(resourceName);
    // Replaced as a whole and only on success. A failed load keeps the old dictionary, and a
    // worker that still holds the earlier one can finish with it.
    if (content) _dictionaryConfig = std::make_shared<const GameDictionaryConfig>(std::move(*content));
    return content.has_value();
}

// Despite the name, the load and the callbacks run before this returns: first onSuccess or onFail,
// then onComplete. A language without a path counts as a failure.
void DictionaryComponent::TryLoadLocalizedGameDictionaryAsync(Action onSuccess, Action onFail,
                                                              Action onComplete) {
    const std::string_view language =
        _localization->Language() == SystemLanguage::English ? "English" : "Russian";
    const std::vector<KeyValueString>& paths = Settings().dictionaryPaths;
    const auto path = std::ranges::find(paths, language, &KeyValueString::key);
    Call(path != paths.end() && TryLoad(path->value) ? onSuccess : onFail);
    Call(onComplete);
}

// Takes the words by value because the routine outlives the call, and _currentLevelWords may
// change while the worker runs.
Routine DictionaryComponent::CacheWordsDefinitionAsync(std::vector<std::string> words) {
    std::erase_if(words, [this](const std::string& word) { return _wordDefinitions.contains(word); });
    if (words.empty()) co_return;
    // The worker gets its own share of the dictionary and a copy of the words, and does not touch
    // the component's members.
    const std::vector<KeyValueString> pages = co_await RunOnWorker([content = _dictionaryConfig, words] {
        std::vector<KeyValueString> built;
        built.reserve(words.size());
        for (const std::string& word : words) built.push_back(content->GetFinalWordDefinition(word));
        return built;
    });
    // A dialog may have built the same page in the meantime; try_emplace leaves that one in place.
    for (const KeyValueString& page : pages) _wordDefinitions.try_emplace(page.key, page);
}

// Finds or reserves the entry in one lookup, and builds the page in the calling thread only when
// it is new. The dictionary must be loaded by then.
KeyValueString DictionaryComponent::TryGetCachedWordDefinition(const std::string& word) {
    const auto [entry, isNew] = _wordDefinitions.try_emplace(word);
    if (isNew) entry->second = _dictionaryConfig->GetFinalWordDefinition(word);
    return entry->second;
}

// --- The level's words

// The order in which they were found is not saved, so after a launch they are in that of the alphabet.
void DictionaryComponent::ListFoundWords() {
    _currentLevel = _playerDataController->LocalizedLevel();
    const ChapterProgress* progress = _playerDataController->ChapterProgress();
    // Without chapter progress the level is still noted, so the next show request for it does not
    // count as a change.
    if (!progress) return;
    // Extra words come first and completed task words are added after them; the sort below then
    // mixes the two.
    _currentLevelWords = progress->additionalWords;
    for (const WordProgress& word : progress->taskProgress.wordsProgress) {
        if (word.isComplete) _currentLevelWords.push_back(word.word);
    }
    std::ranges::sort(_currentLevelWords);
}

void DictionaryComponent::OnShowLevelRequest() {
    const int level = _playerDataController->LocalizedLevel();
    // Stores the new level and compares the old one in a single step. Going from 12 to 13 empties
    // the list, while showing 12 again keeps it.
    if (std::exchange(_currentLevel, level) != level) _currentLevelWords.clear();
}

void DictionaryComponent::OnWordCompleted(const std::string& word) {
    if (_playerDataController->LocalizedLevel() < Settings().levelRequired) return;
    // A word found again is neither listed twice nor announced. New words go to the end, after
    // those sorted at launch.
    if (std::ranges::count(_currentLevelWords, word) == 0) {
        _currentLevelWords.push_back(word);
        OnLevelWordsChanged.Invoke();
    }
    // Prepares the page before a dialog asks for it; for a word already cached the routine ends at
    // once.
    StartRoutine(CacheWordsDefinitionAsync({word}));
}

// --- Dialogs

void DictionaryComponent::ShowDictionaryDialog() {
    auto* dialog = GetDialog<IDictionaryDialog>();
    if (!dialog) return;
    std::vector<KeyValueString> pages;
    pages.reserve(_currentLevelWords.size());
    // Pages follow the order of the list, and any page not yet cached is built here before the
    // dialog opens.
    for (const std::string& word : _currentLevelWords) pages.push_back(TryGetCachedWordDefinition(word));
    dialog->Set(std::move(pages))->Show();
}

void DictionaryComponent::ShowWordDefinitionOnVocabularyDialog(std::string word) {
    if (auto* dialog = GetDialog<IWordDefinitionDialog>())
        dialog->AsVocabularyInstance()->Set(TryGetCachedWordDefinition(word))->Show();
}

void DictionaryComponent::ShowWordDefinitionOnLevelDialog(std::string word) {
    if (auto* dialog = GetDialog<IWordDefinitionDialog>())
        dialog->AsLevelInstance()->Set(TryGetCachedWordDefinition(word))->Show();
}

// Puts both definitions into one dialog, for a place on the level that belongs to two words.
void DictionaryComponent::ShowWordDefinitionOnLevelDialog(std::string word01, std::string word02) {
    if (auto* dialog = GetDialog<IWordDefinitionDialog>())
        dialog->AsLevelInstance()
            ->Set(TryGetCachedWordDefinition(word01), TryGetCachedWordDefinition(word02))
            ->Show();
}

}  // namespace qv::dictionary
