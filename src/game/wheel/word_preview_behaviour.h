#pragma once

#include "core/components/base_behaviour.h"

namespace qv::game {

// Shows the word that is being drawn on a wheel.
class IWordPreviewComponent {
public:
    virtual ~IWordPreviewComponent() = default;

    virtual Vec2 PositionOnCanvas() const = 0;
    virtual void Append(const std::string& letter) = 0;
    virtual void RemoveLast() = 0;
    virtual void Clear() = 0;
    virtual Routine WaitSuccessAnim() = 0;
    virtual Routine WaitFailAnim() = 0;
};

class WordPreviewBehaviour : public BaseBehaviour, public virtual IWordPreviewComponent {};

}  // namespace qv::game
