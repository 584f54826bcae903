#pragma once

#include "core/components/base_behaviour.h"

namespace qv {

class ISoundComponent {
public:
    virtual ~ISoundComponent() = default;
    virtual void Play() = 0;
    virtual void Stop() = 0;
};

class SoundBehaviour : public BaseBehaviour, public virtual ISoundComponent {};

// An index outside the collection, or an empty entry, is ignored.
class ISoundCollectionComponent : public virtual ISoundComponent {
public:
    using ISoundComponent::Play;
    using ISoundComponent::Stop;

    virtual int Count() const = 0;
    virtual void Play(int index) = 0;
    virtual void Stop(int index) = 0;
};

class SoundCollectionBehaviour : public SoundBehaviour, public ISoundCollectionComponent {};

}  // namespace qv
