#include "platform/ads/ad_placeholder.h"

#include <cmath>

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/input/pointer_handler.h"
#include "engine/loop/time.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"

namespace qv {

namespace {

constexpr int kSortingOrder = 28000;  // above all but the debug tools
constexpr float kFadeSeconds = 0.2f;
constexpr Color kAccent = Color::Hex(0xFFAE22);

class CloseButton final : public Component, public IPointerHandler {
public:
    explicit CloseButton(AdPlaceholder& ad) : _ad(&ad) {}
    void OnPointerClick(const PointerEvent&) override { _ad->Close(); }

private:
    AdPlaceholder* _ad;
};

Node& Centred(Node& parent, std::string name, float y, Vec2 size) {
    return parent.AddChild(std::move(name)).Place(anchor::kCenter, {0, y}, size);
}

// The smallest size is 60 % of the wanted one: Heavy(68) may go down to 40.8.
TextStyle Heavy(float size) {
    return {.size = size, .minSize = size * 0.6f, .weight = FontWeight::ExtraBold};
}

void AddTopBar(Node& root, AdPlaceholder& ad, const std::string& label) {
    Node& plate = root.AddChild("Label").Place(anchor::kTopLeft, {210, -100}, {330, 76});
    plate.Add<Image>("kit/pill", kAccent);
    TextStyle style = Heavy(36);
    style.color = Color::Hex(0x2F2755);
    plate.AddChild("Text").Fill(Edges::Symmetric(24, 0)).Add<Text>(label, style);

    Node& close = root.AddChild("Close").Place(anchor::kTopRight, {-100, -100}, {110, 110});
    close.Add<Image>("kit/circle", Color::White().WithAlpha(0.18f)).SetRaycastTarget(true);
    close.Add<CloseButton>(ad);
    Centred(close, "Cross", 0, {56, 56}).Add<Image>("icons/close");
}

void AddCountdown(Node& dial, AdPlaceholder& ad) {
    dial.Add<Image>("kit/ring", Color::White().WithAlpha(0.15f));
    // The same ring image lies twice on the dial: the faint one stays whole, and this one is
    // emptied by Play.
    ad.ring = &dial.AddChild("Ring").Add<Image>("kit/ring", kAccent).SetFillMethod(FillMethod::Clockwise);
    ad.countdown = &dial.AddChild("Seconds").Add<Text>("", Heavy(104));
}

}  // namespace

Task<bool> AdPlaceholder::Play(float seconds) {
    canvasGroup->SetAlpha(0);
    // Not awaited, so the fade-in runs during the first 0.2 seconds of the countdown.
    tween::Fade(*canvasGroup, 1, kFadeSeconds);
    float left = seconds;
    for (; left > 0 && !_isClosed; left -= Time::Delta()) {
        // Rounded up, so 2.4 seconds left shows 3, the last second shows 1, and 0 is never shown.
        // The division below is sound because the loop is entered only with a positive length.
        countdown->SetText(std::to_string(static_cast<int>(std::ceil(left))));
        ring->SetFillAmount(left / seconds);
        co_await NextFrame();
    }
    // Awaited, since the caller may destroy the node as soon as Play returns.
    co_await tween::Fade(*canvasGroup, 0, kFadeSeconds);
    // Time decides, not the flag: if Close comes in the frame whose delta takes the rest to zero
    // or below, the ad still counts as finished. Closed with 0.3 seconds left and a delta of 0.02,
    // it leaves 0.28 and gives false.
    co_return left <= 0;
}

AdPlaceholder& BuildAdPlaceholder(Node& root, const AdTexts& texts, bool isRewarded) {
    auto& ad = root.Add<AdPlaceholder>();
    root.Add<Canvas>(kSortingOrder);
    ad.canvasGroup = &root.Add<CanvasGroup>();
    root.Add<Image>(Color::White())
        .SetGradient(Gradient{Color::Hex(0x14103A), Color::Hex(0x3A2F8F), 90})
        .SetRaycastTarget(true);

    Centred(root, "Glow", 330, {820, 820}).Add<Image>("kit/glow", Color::Hex(0x7367F0).WithAlpha(0.6f));
    Centred(root, "Picture", 330, {380, 380})
        .Add<Image>(isRewarded ? "icons/video_reward" : "kit/app_icon")
        .SetFit(ImageFit::Contain);
    Centred(root, "Headline", 20, {920, 100}).Add<Text>(texts.headline, Heavy(68));
    Centred(root, "Note", -130, {860, 170})
        .Add<Text>(isRewarded ? texts.videoNote : texts.interstitialNote,
                   TextStyle{.size = 42, .minSize = 30, .color = Color::Hex(0xCFC8FF), .wraps = true});
    AddCountdown(Centred(root, "Countdown", -430, {250, 250}), ad);
    AddTopBar(root, ad, texts.label);
    return ad;
}

}  // namespace qv
