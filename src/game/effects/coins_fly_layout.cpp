/*
 * Assembles the coin effect: a canvas of its own high in the order, a start marker, the coin
 * template and the heap with its glow.
 */
#include "engine/canvas/canvas.h"
#include "game/effects/coins_fly_vfx.h"
#include "ui/theme/kit.h"

namespace qv::game {

CoinsFlyVfx& BuildCoinsFlyVfx(Node& root) {
    constexpr int kOverTheCounter = 1000;
    root.Add<Canvas>(kOverTheCounter);

    auto& effect = root.Add<CoinsFlyVfx>();
    // Flights that are given only a target start here.
    effect.pivotTransform = &kit::Child(root, "Start", {});
    effect.coinsPref = [](Node& node) -> Image& { return kit::Picture(node, "icons/coin"); };

    Node& heap = kit::Child(root, "Heap", {420, 420});
    effect.vfxCanvasGroup = &heap.Add<CanvasGroup>();
    kit::Picture(heap, "kit/glow", Color::Hex(0xFFE673, 0.7f));
    kit::Picture(kit::Child(heap, "Coins", {220, 220}), "icons/coins_3");
    return effect;
}

}  // namespace qv::game
