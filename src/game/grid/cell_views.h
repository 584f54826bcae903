#pragma once

#include "core/components/base_behaviour.h"
#include "game/grid/cell_state.h"

namespace qv {
class CanvasGroup;
class Image;
class ParticleSystem;
}  // namespace qv

namespace qv::game {

// One layer of a cell. The plain kind appears at once, on top of the others.
class CellViewComponent : public BaseBehaviour {
public:
    virtual void Show(Action callback);

    CellStateType stateType = CellStateType::None;
};

// A flash, which hides itself.
class CellBlinkVfxComponent final : public CellViewComponent {
public:
    void Show(Action callback) override;

    Image* image = nullptr;
};

// Fades in and stays.
class CellCompleteViewComponent final : public CellViewComponent {
public:
    void Show(Action callback) override;

    CanvasGroup* canvasGroup = nullptr;
};

// The sparkle around a hint.
class CellGlowVfxComponent final : public CellViewComponent {
public:
    void Show(Action callback) override;

    ParticleSystem* effect = nullptr;
};

// The hint's picture, which comes and goes before the letter appears.
class CellHintViewComponent final : public CellViewComponent {
public:
    void Show(Action callback) override;

    Image* hintImg = nullptr;
};

}  // namespace qv::game
