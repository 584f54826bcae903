#pragma once

#include "core/vfx/i_coins_fly_vfx.h"
#include "core/vfx/vfx_behaviour.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"

namespace qv::game {

// A stream or a burst that finds the effect playing shows nothing and calls back at once. A stream calls
// back soon after its start, with the coins still in the air.
class CoinsFlyVfx final : public VfxBehaviour, public ICoinsFlyVfx {
public:
    void Play(Vec2 toPos, Action callback) override;
    void Play(Vec2 fromPos, Vec2 toPos, Action callback) override;
    Routine WaitPlay(Vec2 toPos) override;
    Routine WaitPlay(Vec2 fromPos, Vec2 toPos) override;
    void PlayPopFromHeapAsync(Vec2 fromPos, Vec2 toPos, Action callback) override;
    void SinglePlay(Vec2 fromPos, Vec2 toPos, std::optional<int> side, Action callback) override;

    void SetPos(Vec2 position) override { GetNode().SetPosition(position); }
    void Play(Action callback = nullptr) override { Call(callback); }
    void Stop() override {}

    Node* pivotTransform = nullptr;
    CanvasGroup* vfxCanvasGroup = nullptr;  // the heap
    Template<Image> coinsPref;

private:
    void OnEnable() override;
    Image& TakeCoin(Vec2 position, float side);
    Node& LaunchCoin(std::vector<Vec2> curve, float delay, float rest);
    void ShowHeap(Vec2 position);
    void FinishAfter(double seconds, Action callback);

    std::vector<Image*> _coins;  // an inactive one is free
};

// The coins draw over every screen and dialog.
CoinsFlyVfx& BuildCoinsFlyVfx(Node& root);

}  // namespace qv::game
