#pragma once

#include "core/components/singleton_behaviour.h"
#include "core/dialogs/i_dialog_factory.h"
#include "core/events/i_event_dispatcher.h"
#include "core/features/dictionary/i_dictionary_controller.h"
#include "core/game_data/i_game_data.h"
#include "core/localization/i_localization_controller.h"
#include "core/player/i_player_data_controller.h"
#include "core/registry/services.h"
#include "core/resources/i_resource_manager.h"
#include "features/dictionary/game_dictionary.h"

namespace qv::dictionary {

// Lists the words found in the level, prepares their pages off the main thread, and opens the dialogs.
class DictionaryComponent final : public SingletonBehaviour<DictionaryComponent>,
                                  public IInitializable,
                                  public IDictionaryController {
public:
    void Initialize() override;

    bool IsEnable() const override;
    bool IsLevelCondition() const override;
    const std::vector<std::string>& CurrentLevelWords() const override { return _currentLevelWords; }
    void ShowDictionaryDialog() override;
    void ShowWordDefinitionOnVocabularyDialog(std::string word) override;
    void ShowWordDefinitionOnLevelDialog(std::string word) override;
    void ShowWordDefinitionOnLevelDialog(std::string word01, std::string word02) override;

    // Takes the content that the settings name for the active language in place of the shipped one. It has
    // ended when it returns.
    void TryLoadLocalizedGameDictionaryAsync(Action onSuccess, Action onFail, Action onComplete);

private:
    bool IsSwitchedOn() const;
    bool TryLoad(std::string_view resourceName);
    Routine StartWithPlayerData();
    void SubscribeGameEvents();
    void ListFoundWords();
    void OnShowLevelRequest();
    void OnWordCompleted(const std::string& word);
    Routine CacheWordsDefinitionAsync(std::vector<std::string> words);
    KeyValueString TryGetCachedWordDefinition(const std::string& word);

    // Null while the feature is off.
    template <class Interface>
    Interface* GetDialog() const {
        return IsEnable() && _isInitialized ? _dialogFactory->GetDialog<Interface>() : nullptr;
    }

    Service<IResourceManager> _resourceManager;
    Service<IEventDispatcher> _eventDispatcher;
    Service<IDialogFactory> _dialogFactory;
    Service<IPlayerDataController> _playerDataController;
    Service<ILocalizationController> _localization;
    Service<IGameData> _gameData;

    // Shared with the workers, which may outlive the component. The cache is the main thread's alone.
    std::shared_ptr<const GameDictionaryConfig> _dictionaryConfig;
    std::unordered_map<std::string, KeyValueString> _wordDefinitions;

    std::vector<std::string> _currentLevelWords;
    int _currentLevel = 0;
    bool _isInitialized = false;
};

}  // namespace qv::dictionary
