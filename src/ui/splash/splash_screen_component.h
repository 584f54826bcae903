#pragma once

#include "core/bootstrap/splash_screen_behaviour.h"

namespace qv {

class CanvasGroup;
class ProgressBar;
class Text;

// The loading screen. It is up before any service exists, and so uses none.
class SplashScreenComponent final : public SplashScreenBehaviour {
public:
    static constexpr float kAnimDuration = 0.5f;

    void Init(const std::string& version) override;
    void Show() override;
    void SetValue(float value) override;
    void SetMessage(const std::string& text) override;
    void SetDebugInfo(const std::string& text) override;
    void ShowError(const std::string& text) override;
    void Hide() override;

    bool showDebugInfo = true;  // in test mode only
    CanvasGroup* canvasGroup = nullptr;
    CanvasGroup* logoCanvasGroup = nullptr;
    ProgressBar* progressImg = nullptr;
    Node* progressObg = nullptr;
    Text* versionTF = nullptr;
    Text* processTF = nullptr;
    Text* messageTF = nullptr;
    Text* timerTF = nullptr;
    Node* errorView = nullptr;
    Text* errorTF = nullptr;
};

SplashScreenComponent& BuildSplashScreen(Node& root);

}  // namespace qv
