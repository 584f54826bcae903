#pragma once

#include "core/components/base_behaviour.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/tween/tween.h"

namespace qv::game {

// Fills in a node that covers the layer. An empty one is no wallpaper.
using WallpaperTemplate = std::function<void(Node&)>;

class IBackgroundLayout : public virtual IBaseBehaviour {
public:
    virtual void SetBackground(Sprite sprite) = 0;
    virtual void SetLiveWallpaper(const WallpaperTemplate& wallpaper) = 0;
    virtual void SetPosition(Vec2 position) = 0;

    // Both shrink the layer to half and then move it. The one that arrives grows back; the one that
    // leaves fades as it moves and ends switched off, without its wallpaper.
    virtual void ShowAnim(Vec2 fromPos, Vec2 toPos, Action callback) = 0;
    virtual void HideAnim(Vec2 fromPos, Vec2 toPos, Action callback) = 0;
};

// One of the two layers behind every screen: a chapter's picture and its live wallpaper.
class BackgroundLayout final : public BaseBehaviour, public IBackgroundLayout {
public:
    static constexpr float kFrameWidth = 28;

    void SetBackground(Sprite sprite) override;
    void SetLiveWallpaper(const WallpaperTemplate& wallpaper) override;
    void SetPosition(Vec2 position) override { GetNode().SetLocalPosition(position); }
    void ShowAnim(Vec2 fromPos, Vec2 toPos, Action callback) override;
    void HideAnim(Vec2 fromPos, Vec2 toPos, Action callback) override;

    CanvasGroup* canvasGroup = nullptr;
    Image* bgImg = nullptr;

private:
    Sequence ShrinkAndMove(Vec2 fromPos, Vec2 toPos);

    Handle<Node> _liveWallpaper;
};

BackgroundLayout& BuildBackgroundLayout(Node& root);

}  // namespace qv::game
