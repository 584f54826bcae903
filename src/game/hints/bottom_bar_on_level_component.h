#pragma once

#include "core/view/button_behaviour.h"

namespace qv::game {

class IBottomBarOnLevelComponent {
public:
    virtual ~IBottomBarOnLevelComponent() = default;

    Signal<> OnVocabularyClick;
    Signal<> OnAdsClick;
    Signal<> OnRandomLetterClick;
    Signal<> OnMagnifierClick;
    Signal<> OnFlowerClick;
};

// A row of five buttons that only relays their clicks. The level screen has buttons of its own instead.
class BottomBarOnLevelComponent final : public BaseBehaviour, public IBottomBarOnLevelComponent {
public:
    ButtonBehaviour* vocabularyBtn = nullptr;
    ButtonBehaviour* adsBtn = nullptr;
    ButtonBehaviour* randomLetterBtn = nullptr;
    ButtonBehaviour* magnifierBtn = nullptr;
    ButtonBehaviour* flowerBtn = nullptr;

private:
    void AddListeners() override;
    void RemoveListeners() override;
};

}  // namespace qv::game
