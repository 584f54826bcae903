#pragma once

#include "core/view/anim_behaviour.h"
#include "engine/tween/tween.h"

namespace qv {

class CanvasGroup;

// Grows in and shrinks out by scale. A new animation does not stop a running one.
class ScaleAnimBehaviour : public AnimBehaviour {
public:
    void ShowImmediately() override;
    void Show(Action callback = nullptr) override;
    Routine WaitShow() override;
    void Hide(Action callback = nullptr) override;
    Routine WaitHide() override;
    void PunchScale(Action callback = nullptr) override;
    Routine WaitPunchScale() override;

protected:
    virtual Tween DoShow() = 0;
    virtual Tween DoHide() = 0;
    virtual Tween DoPunch() = 0;
};

class AnimComponent final : public ScaleAnimBehaviour {
public:
    explicit AnimComponent(float show = 0.25f, float hide = 0.25f) : showDuration(show), hideDuration(hide) {}

    float showDuration;
    float hideDuration;

private:
    Tween DoShow() override;
    Tween DoHide() override;
    Tween DoPunch() override;
};

class AnimComponentUi : public ScaleAnimBehaviour {
public:
    static constexpr float kAnimDuration = 0.25f;

    float scaleValue = 0.1f;

protected:
    Tween DoShow() override;
    Tween DoHide() override;
    Tween DoPunch() override;
};

// The overshooting pop of a dialog's window, which also fades as it hides.
class WindowAnimComponent final : public AnimComponentUi {
public:
    void ShowImmediately() override;
    void Show(Action callback = nullptr) override;
    void Hide(Action callback = nullptr) override;

    CanvasGroup* canvasGroup = nullptr;

private:
    Tween DoShow() override;
    Tween DoHide() override;
};

// The one swing out and back with which controls answer a press.
Tween Punch(Node& node, float strength);

}  // namespace qv
