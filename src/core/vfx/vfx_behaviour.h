#pragma once

#include "core/components/base_behaviour.h"

namespace qv {

// A visual effect that can be played again and again. Positions are on the canvas.
class IVfxComponent {
public:
    virtual ~IVfxComponent() = default;
    virtual bool IsPlaying() const = 0;
    virtual void SetPos(Vec2 position) = 0;
    virtual void Play(Action callback = nullptr) = 0;
    virtual void Stop() = 0;
};

class VfxBehaviour : public BaseBehaviour, public virtual IVfxComponent {
public:
    bool IsPlaying() const override { return _isPlaying; }

protected:
    void SetPlaying(bool isPlaying) { _isPlaying = isPlaying; }

private:
    bool _isPlaying = false;
};

// Plays one effect in any number of places at once.
class IVfxPoolComponent {
public:
    virtual ~IVfxPoolComponent() = default;
    virtual void PlayAtPos(Vec2 position) = 0;
    virtual void StopAll() = 0;
};

class VfxPoolBehaviour : public BaseBehaviour, public virtual IVfxPoolComponent {};

}  // namespace qv
