/*
 * Gives the home, level and level complete bars their buttons. Each relays clicks to its signals
 * while enabled, and InitLayoutElements, run at each Show, decides which optional buttons are
 * present. The level bar also listens for words when its dictionary is allowed but still empty,
 * and stops once the button appears.
 */
#include "ui/top_bars/top_bars.h"

#include "core/bootstrap/global.h"
#include "core/features/dictionary/i_dictionary_controller.h"
#include "core/features/feedback/feedback_settings_config.h"
#include "core/game_data/i_game_data.h"
#include "core/player/i_player_data_controller.h"
#include "core/util/transform_util.h"
#include "engine/tween/tween.h"

namespace qv {

namespace {

constexpr float kDictionaryFadeTime = 0.25f;

// Null unless the player may use it.
IDictionaryController* AllowedDictionary(const IFeatureProvider* features) {
    IDictionaryController* dictionary = features ? features->DictionaryController() : nullptr;
    return dictionary && dictionary->IsEnable() && dictionary->IsLevelCondition() ? dictionary : nullptr;
}

bool HasWords(const IDictionaryController* dictionary) {
    return dictionary && !dictionary->CurrentLevelWords().empty();
}

}  // namespace

void TopBarOnHomeComponent::AddListeners() {
    TopBarComponent::AddListeners();
    Relay(settingsBtn, OnSettingsButtonClick);
    Relay(exploreBtn, OnExploreButtonClick);
    Relay(skinBtn, OnSkinButtonClick);
}

void TopBarOnHomeComponent::InitLayoutElements() {
    SetPresent(skinBtn, Global::IsTestMode());
}

void TopBarOnLevelComponent::AddListeners() {
    TopBarComponent::AddListeners();
    Relay(backBtn, OnBackButtonClick);
    Relay(dictionaryBtn, OnDictionaryButtonClick);
}

void TopBarOnLevelComponent::RemoveListeners() {
    TopBarComponent::RemoveListeners();
    StopWaitingForWords();
}

void TopBarOnLevelComponent::InitLayoutElements() {
    // Drops the link of an earlier Show, so repeated calls do not pile up listeners.
    StopWaitingForWords();
    IDictionaryController* dictionary = AllowedDictionary(_featureProvider);
    const bool hasWords = HasWords(dictionary);
    SetPresent(dictionaryBtn, hasWords);
    dictCanvasGroup->SetAlpha(hasWords ? 1 : 0);
    if (dictionary && !hasWords) {
        dictionary->OnLevelWordsChanged.Add(this, &TopBarOnLevelComponent::OnLevelWordsChanged);
    }
}

void TopBarOnLevelComponent::OnLevelWordsChanged() {
    // A change may still leave no words, and a button already present must not fade in again.
    if (!HasWords(AllowedDictionary(_featureProvider)) || IsPresent(dictionaryBtn)) return;
    StopWaitingForWords();
    SetPresent(dictionaryBtn, true);
    dictCanvasGroup->SetAlpha(0);
    tween::Fade(*dictCanvasGroup, 1, kDictionaryFadeTime);
}

void TopBarOnLevelComponent::StopWaitingForWords() {
    // Asks the provider directly, not AllowedDictionary, so the link is removed even if the
    // dictionary has since ceased to be allowed.
    if (IDictionaryController* dictionary =
            _featureProvider ? _featureProvider->DictionaryController() : nullptr) {
        dictionary->OnLevelWordsChanged.RemoveAll(this);
    }
}

Vec2 TopBarOnLevelCompleteComponent::FeedbackPos() const {
    return TransformUtil::GetPositionOnCanvas(feedbackBtn->GetNode());
}

void TopBarOnLevelCompleteComponent::AddListeners() {
    TopBarComponent::AddListeners();
    Relay(settingsBtn, OnSettingsButtonClick);
    Relay(dictionaryBtn, OnDictionaryButtonClick);
    Relay(feedbackBtn, OnFeedbackButtonClick);
}

void TopBarOnLevelCompleteComponent::InitLayoutElements() {
    // Widened before adding: at 2147483647 an int would overflow, while this gives 2147483648.
    const std::int64_t nextLevel = std::int64_t{Service<IPlayerDataController>()->LocalizedLevel()} + 1;
    SetPresent(dictionaryBtn, HasWords(AllowedDictionary(_featureProvider)));
    // The button stays from the required level onwards: with requiredLevel 10 it is present once
    // LocalizedLevel is 9 or more.
    SetPresent(feedbackBtn, nextLevel >= Service<IGameData>()->FeedbackData().requiredLevel);
}

}  // namespace qv
