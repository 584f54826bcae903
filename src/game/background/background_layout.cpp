/*
 * Builds the background layer and animates its coming and going. ShowAnim and HideAnim share
 * ShrinkAndMove, which makes the layer small and slides it; the first then grows it back, and the
 * second fades it out and switches it off. A live wallpaper is a child of the layer, so it moves
 * and scales along with the picture.
 */
#include "game/background/background_layout.h"

namespace qv::game {

namespace {

constexpr float kSmallScale = 0.5f;
constexpr float kScaleTime = 1;
constexpr float kMoveTime = 0.5f;

// It lies just outside the window, and makes a postcard of the layer while that is small.
void AddFrame(Node& frame) {
    constexpr float kWidth = BackgroundLayout::kFrameWidth;
    const auto addSide = [&frame](Vec2 from, Vec2 to, Vec2 pivot, Vec2 size) {
        frame.AddChild("Side").SetAnchors(from, to).SetPivot(pivot).SetSizeDelta(size).Add<Image>();
    };
    // The pivot at the bottom puts this side above the top edge. It is wider than the window by
    // twice kWidth and so fills both corners, which is why the left and right sides add no height.
    addSide(anchor::kTopLeft, anchor::kTopRight, anchor::kBottom, {2 * kWidth, kWidth});
    addSide(anchor::kBottomLeft, anchor::kBottomRight, anchor::kTop, {2 * kWidth, kWidth});
    addSide(anchor::kBottomLeft, anchor::kTopLeft, anchor::kRight, {kWidth, 0});
    addSide(anchor::kBottomRight, anchor::kTopRight, anchor::kLeft, {kWidth, 0});
}

}  // namespace

void BackgroundLayout::SetBackground(Sprite sprite) {
    bgImg->SetSprite(std::move(sprite)).SetColor(Color::White());
}

void BackgroundLayout::SetLiveWallpaper(const WallpaperTemplate& wallpaper) {
    // The old wallpaper goes first, so that two never lie on top of each other.
    if (_liveWallpaper) _liveWallpaper->Destroy();
    if (wallpaper) _liveWallpaper = &GetNode().Instantiate("LiveWallpaper", wallpaper).Fill().SetScale(1);
}

Sequence BackgroundLayout::ShrinkAndMove(Vec2 fromPos, Vec2 toPos) {
    // HideAnim leaves the alpha at 0, so it has to be restored before the layer can be seen again.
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
    // The fade takes as long as the move it is joined to, so hiding lasts 1 + 0.5 = 1.5, against
    // 2.5 for showing, which has to grow back.
    ShrinkAndMove(fromPos, toPos)
        .Join(tween::Fade(*canvasGroup, 0, kMoveTime))
        .OnComplete([this, callback = std::move(callback)] {
            // The layer is cleared, back at full scale and inactive before the callback runs, so
            // the callback may use it again at once.
            SetLiveWallpaper(nullptr);
            GetNode().SetScale(1).SetActive(false);
            Call(callback);
        });
}

BackgroundLayout& BuildBackgroundLayout(Node& root) {
    auto& layer = root.Add<BackgroundLayout>();
    layer.canvasGroup = &root.Add<CanvasGroup>();
    layer.bgImg = &root.AddChild("Picture").Add<Image>().SetFit(ImageFit::Cover);
    AddFrame(root.AddChild("Frame"));
    return layer;
}

}  // namespace qv::game
