#pragma once

#include "core/components/container_component.h"
#include "core/game_data/i_game_data.h"
#include "core/records/storage_data_provider.h"
#include "core/registry/services.h"
#include "core/sound/sound_behaviour.h"
#include "core/view/button_behaviour.h"
#include "engine/tween/tween.h"

namespace qv {
class Image;
class ParticleSystem;
}  // namespace qv

namespace qv::game {

// The bank that holds a level's bonus words until they are paid at its end.
class IVocabularyComponent : public virtual IBaseBehaviour {
public:
    Signal<> ClickAction;

    // The player has found a bonus word at some time.
    virtual bool IsVocabularyEnable() const = 0;
    virtual void SetActivated() = 0;

    virtual bool IsVisible() const = 0;
    virtual const std::vector<std::string>& AdditionalWords() const = 0;
    virtual Vec2 PivotPos() const = 0;
    virtual int Reward() const = 0;

    // Hides the bank and starts to pick out the words that these wheel letters might make.
    virtual void Init(std::string letters) = 0;
    virtual void Show(std::vector<std::string> additionalWords) = 0;
    virtual void ShowImmediately(std::vector<std::string> additionalWords) = 0;
    virtual void Hide() = 0;

    virtual void AddWord(const std::string& word) = 0;
    virtual bool IsWordComplete(const std::string& word) const = 0;

    // False for every word until the picking that Init started has ended.
    virtual bool IsWordExist(const std::string& word) const = 0;

    virtual void FailAnim() = 0;

    // Empties the bank, but only as the animation ends.
    virtual void CollectRewardAnim() = 0;

    using IBaseBehaviour::ShowImmediately;
};

// The words no longer than `letters` in which at least two of those letters occur.
std::vector<std::string> BonusCandidates(const std::vector<std::string>& words, std::string_view letters);

class VocabularyComponent final : public ContainerComponent, public IVocabularyComponent {
public:
    struct Data {
        static constexpr std::string_view kKey = "modules.game.vocabulary.view.VocabularyComponent+Data";

        bool isActivated = false;
        QV_FIELDS(isActivated)
    };

    bool IsVocabularyEnable() const override { return _data->isActivated; }
    void SetActivated() override;
    bool IsVisible() const override { return container->IsActive(); }
    const std::vector<std::string>& AdditionalWords() const override { return _words; }
    Vec2 PivotPos() const override;
    int Reward() const override;

    void Init(std::string letters) override;
    void Show(std::vector<std::string> additionalWords) override;
    void ShowImmediately() override { ShowImmediately(_words); }
    void ShowImmediately(std::vector<std::string> additionalWords) override;
    void Hide() override;
    void HideImmediately() override;

    void AddWord(const std::string& word) override;
    bool IsWordComplete(const std::string& word) const override;
    bool IsWordExist(const std::string& word) const override;
    void FailAnim() override;
    void CollectRewardAnim() override;

    Node* pivotTransform = nullptr;
    ButtonBehaviour* actionBtn = nullptr;
    TextFieldBehaviour* countTf = nullptr;
    Image* blinkImg = nullptr;
    ParticleSystem* collectVfx = nullptr;
    SoundBehaviour* collectSound = nullptr;
    float offsetX = 0;  // where it slides in from

private:
    void AddListeners() override;
    void RemoveListeners() override { actionBtn->ClickAction.RemoveAll(this); }
    Routine Filter(std::string letters);
    void SetWords(std::vector<std::string> words);
    Node& AtRest();

    Service<IGameData> _gameData;
    StorageDataProvider<Data> _data;

    // A copy that the workers share, since they may outlast the game data.
    std::shared_ptr<const std::vector<std::string>> _allWords;
    std::vector<std::string> _optimizedVocabulary;
    std::vector<std::string> _words;
    RoutineHandle _filter;
};

}  // namespace qv::game
