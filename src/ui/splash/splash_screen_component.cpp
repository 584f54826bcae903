/*
 * Drives the loading screen through widget pointers that BuildSplashScreen fills, which must
 * happen before Init. Init resets the texts, the bar and the logo, Show reveals the screen, the
 * setters report progress, and Hide fades it all out.
 */
#include "ui/splash/splash_screen_component.h"

#include "core/bootstrap/global.h"
#include "engine/canvas/canvas_group.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "ui/widgets/progress_bar.h"

namespace qv {

void SplashScreenComponent::Init(const std::string& version) {
    for (Text* text : {versionTF, processTF, messageTF, timerTF})
        text->SetEnabled(showDebugInfo && Global::IsTestMode());
    versionTF->SetText("Version : " + version);
    progressObg->SetActive(true);
    SetValue(0);
    logoCanvasGroup->SetAlpha(0);
}

void SplashScreenComponent::Show() {
    ShowImmediately();
    // Hide leaves this group at 0, so a repeated Show has to restore it.
    canvasGroup->SetAlpha(1);
    tween::Fade(*logoCanvasGroup, 1, kAnimDuration / 2);
}

void SplashScreenComponent::SetValue(float value) {
    // The cast drops the fraction: 0.579 reads "57 %".
    processTF->SetText(fmt::format("{} %", static_cast<int>(std::clamp(value * 100, 0.0f, 100.0f))));
    progressImg->SetFillAmount(value);
}

void SplashScreenComponent::SetMessage(const std::string& text) {
    messageTF->SetText(text);
}

void SplashScreenComponent::SetDebugInfo(const std::string& text) {
    timerTF->SetText(text);
}

void SplashScreenComponent::ShowError(const std::string& text) {
    progressObg->SetActive(false);
    errorTF->SetText(text);
    errorView->SetActive(true);
}

void SplashScreenComponent::Hide() {
    // The callback captures this, so the component must still exist when the fade ends.
    tween::Fade(*canvasGroup, 0, kAnimDuration).OnComplete([this] { HideImmediately(); });
}

}  // namespace qv
