/*
 * Declares the backdrop as an interface and its implementation. Showing and hiding come in two
 * forms, with a callback or as a routine to await, and both rest on the same FadeIn and FadeOut.
 */
#pragma once

#include <optional>

#include "core/view/button_behaviour.h"
#include "engine/tween/tween.h"

namespace qv {

class CanvasGroup;
class Image;

class IDialogBackgroundComponent : public virtual IBaseBehaviour {
public:
    virtual void Show(Action onComplete = nullptr) = 0;
    virtual void Hide(Action onComplete = nullptr) = 0;
    virtual Routine WaitShow() = 0;
    virtual Routine WaitHide() = 0;

    // Holds until a hide has ended or Default is called.
    virtual IDialogBackgroundComponent& SetDarkness(float value) = 0;
    // Drops the stored darkness; the image keeps its present alpha until the next show.
    virtual IDialogBackgroundComponent& Default() = 0;

    Signal<> OnClick;
};

// The dimmed backdrop behind a dialog's window.
class DialogBackgroundComponent final : public BaseBehaviour, public IDialogBackgroundComponent {
public:
    static constexpr float kDefaultDarkness = 0.8f;
    // Dialogs without a backdrop fade wait this long too, so both kinds take the same time.
    static constexpr float kFadeTime = 0.25f;

    void ShowImmediately() override;
    void Show(Action onComplete = nullptr) override { FadeIn().OnComplete(std::move(onComplete)); }
    void Hide(Action onComplete = nullptr) override { FadeOut(std::move(onComplete)); }
    Routine WaitShow() override { co_await FadeIn(); }
    // Passes no callback, since the awaiting code carries on when the fade ends.
    Routine WaitHide() override { co_await FadeOut(nullptr); }
    IDialogBackgroundComponent& SetDarkness(float value) override;
    IDialogBackgroundComponent& Default() override;

    CanvasGroup* canvasGroup = nullptr;
    ButtonBehaviour* cancelBtn = nullptr;
    Image* fadeImg = nullptr;

private:
    void AddListeners() override;
    void RemoveListeners() override;
    Tween FadeIn();
    Tween FadeOut(Action onComplete);

    // Empty means the default darkness, which keeps it distinct from a chosen darkness of 0.
    std::optional<float> _fadeAlpha;
};

}  // namespace qv
