#pragma once

#include <memory>
#include <vector>

#include "engine/tween/tween.h"

namespace qv {

struct TweenState {
    struct Step {
        double start;
        std::shared_ptr<TweenState> tween;
    };

    bool IsOver() const { return isKilled || !target.IsAlive(); }
    double TotalDuration() const;

    // Puts the tween where it is `time` seconds after it was started; completes it at the end.
    void Seek(double time);

    // Kills the tween, or those of its steps, that have this target.
    void KillIfOn(const Lifetime& object);

    Lifetime target;
    double startedAt = 0;
    double delay = 0;
    double duration = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    std::function<tween::Apply()> begin;
    tween::Apply apply;
    Action onUpdate;
    Action onComplete;
    std::vector<Step> steps;  // of a sequence
    bool isInSequence = false;
    bool isComplete = false;
    bool isKilled = false;

private:
    void Show(double progress);
    void RewindSteps();

    long _loop = 0;
    double _progress = 0;
};

class TweenRunner {
public:
    std::shared_ptr<TweenState> Add(const Object& target);
    void KillAll(const Object& target);
    void Step();
    int Count() const;

private:
    std::vector<std::shared_ptr<TweenState>> _tweens;
};

}  // namespace qv
