#include "game/background/background_layout.h"

#include "engine/canvas/clip_rect.h"

namespace qv::game {

namespace {
constexpr float kSmallScale = 0.5f;
constexpr float kScaleTime = 1;
constexpr float kMoveTime = 0.5f;
}  // namespace

void BackgroundLayout::SetBackground(Sprite sprite) {
    bgImg->SetSprite(std::move(sprite)).SetColor(Color::White());
}

void BackgroundLayout::SetLiveWallpaper(const WallpaperTemplate& wallpaper) {
    if (_liveWallpaper) _liveWallpaper->Destroy();
    if (wallpaper) _liveWallpaper = &GetNode().Instantiate("LiveWallpaper", wallpaper).Fill().SetScale(1);
}

Sequence BackgroundLayout::ShrinkAndMove(Vec2 fromPos, Vec2 toPos) {
    canvasGroup->SetAlpha(1);
    Node& layer = GetNode().SetScale(1).SetLocalPosition(fromPos);
    Sequence sequence(*this);
    sequence.Append(tween::Scale(layer, kSmallScale, kScaleTime).SetEase(Ease::InOutCubic))
        .Append(tween::MoveLocal(layer, toPos, kMoveTime).SetEase(Ease::InOutSine));
    return sequence;
}

void BackgroundLayout::ShowAnim(Vec2 fromPos, Vec2 toPos, Action callback) {
    ShowImmediately();
    ShrinkAndMove(fromPos, toPos)
        .Append(tween::Scale(GetNode(), 1, kScaleTime).SetEase(Ease::InOutCubic))
        .OnComplete(std::move(callback));
}

void BackgroundLayout::HideAnim(Vec2 fromPos, Vec2 toPos, Action callback) {
    ShrinkAndMove(fromPos, toPos)
        .Join(tween::Fade(*canvasGroup, 0, kMoveTime))
        .OnComplete([this, callback = std::move(callback)] {
            SetLiveWallpaper(nullptr);
            GetNode().SetScale(1).SetActive(false);
            Call(callback);
        });
}

BackgroundLayout& BuildBackgroundLayout(Node& root) {
    auto& layer = root.Add<BackgroundLayout>();
    layer.canvasGroup = &root.Add<CanvasGroup>();
    layer.bgImg = &root.AddChild("Picture").Add<Image>().SetFit(ImageFit::Cover);
    // The wallpaper reaches as far as the uncropped picture, which would show while the layer is small.
    root.Add<ClipRect>();
    return layer;
}

}  // namespace qv::game
