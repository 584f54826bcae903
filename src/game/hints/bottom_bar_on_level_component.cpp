/*
 * Forwards each button's click to the matching signal. Listeners are added under `this`, which
 * lets RemoveListeners drop them by owner. All five button pointers must be set before either
 * method runs.
 */
#include "game/hints/bottom_bar_on_level_component.h"

namespace qv::game {

void BottomBarOnLevelComponent::AddListeners() {
    vocabularyBtn->ClickAction.Add(this, [this] { OnVocabularyClick.Invoke(); });
    adsBtn->ClickAction.Add(this, [this] { OnAdsClick.Invoke(); });
    randomLetterBtn->ClickAction.Add(this, [this] { OnRandomLetterClick.Invoke(); });
    magnifierBtn->ClickAction.Add(this, [this] { OnMagnifierClick.Invoke(); });
    flowerBtn->ClickAction.Add(this, [this] { OnFlowerClick.Invoke(); });
}

void BottomBarOnLevelComponent::RemoveListeners() {
    for (ButtonBehaviour* button : {vocabularyBtn, adsBtn, randomLetterBtn, magnifierBtn, flowerBtn})
        button->ClickAction.RemoveAll(this);
}

}  // namespace qv::game
