#pragma once

#include "core/levels/word.h"
#include "engine/base/math.h"
#include "engine/base/signal.h"
#include "engine/routine/routine.h"

namespace qv::game {

// The screen that owns a wheel, and judges what is drawn on it.
class ILevelFlowComponent {
public:
    virtual ~ILevelFlowComponent() = default;

    virtual bool IsInputEnable() const = 0;

    // The drawn letters, even a single one. They stay selected until the owner resets the wheel.
    virtual void InspectString(const std::string& str) = 0;
};

class IWheelComponent {
public:
    static constexpr int kAnyLength = -1;

    virtual ~IWheelComponent() = default;

    virtual Vec2 WordPreviewPosition() const = 0;

    // Lays the letters out in a random order. No path grows longer than `inputLength`.
    virtual void Init(ILevelFlowComponent* levelFlow, std::vector<std::string> letters, Action onReady,
                      int inputLength) = 0;

    // Each ends with an empty preview.
    virtual void PlayWordCompleteAnim() = 0;
    virtual Routine WaitWordCompleteAnim() = 0;
    virtual Routine WaitWordFailAnim() = 0;

    // Drops the path and the preview; ClearSelecting drops only the path.
    virtual void ResetInput() = 0;
    virtual void Hide() = 0;
    virtual void ClearSelecting() = 0;

    // A hand traces the word until a letter is touched.
    virtual void ShowHint(const Word& word) = 0;
    virtual void HideHint() = 0;

    // True as a shuffle starts, false when it has ended.
    Signal<bool> OnShuffle;
};

}  // namespace qv::game
