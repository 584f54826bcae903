#pragma once

#include "ui/top_bars/top_bar_component.h"

namespace qv {

class TopBarOnHomeComponent final : public TopBarComponent {
public:
    ButtonBehaviour* settingsBtn = nullptr;
    ButtonBehaviour* exploreBtn = nullptr;
    ButtonBehaviour* skinBtn = nullptr;  // leads to the cheats, so only in test mode

private:
    void AddListeners() override;
    void InitLayoutElements() override;
};

class TopBarOnLevelComponent final : public TopBarComponent {
public:
    ButtonBehaviour* backBtn = nullptr;
    ButtonBehaviour* dictionaryBtn = nullptr;  // comes with the level's first word
    CanvasGroup* dictCanvasGroup = nullptr;

private:
    void AddListeners() override;
    void RemoveListeners() override;
    void InitLayoutElements() override;
    void OnLevelWordsChanged();
    void StopWaitingForWords();
};

class TopBarOnLevelCompleteComponent final : public TopBarComponent {
public:
    Vec2 FeedbackPos() const override;

    ButtonBehaviour* settingsBtn = nullptr;
    ButtonBehaviour* dictionaryBtn = nullptr;
    ButtonBehaviour* feedbackBtn = nullptr;

private:
    void AddListeners() override;
    void InitLayoutElements() override;
};

// Each puts `root` in the top left corner of its parent, the screen's safe area, and is unseen until Show.
//
//     screen.topBar = &safeArea.Instantiate("TopBar", BuildTopBarOnHome);
TopBarOnHomeComponent& BuildTopBarOnHome(Node& root);
TopBarOnLevelComponent& BuildTopBarOnLevel(Node& root);
TopBarOnLevelCompleteComponent& BuildTopBarOnLevelComplete(Node& root);

}  // namespace qv
