/*
 * Builds a sheet from a canvas, a dark scrim and a panel, and slides it in and out at the bottom
 * edge. SlideIn has to run first, because it sets the scrim and panel that SlideOut animates. A
 * derived sheet fills the returned panel through the static helpers, which keep no state.
 */
#include "platform/system_sheet.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/hit_area.h"
#include "engine/canvas/image.h"
#include "engine/input/pointer_handler.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"

namespace qv {

namespace {

constexpr int kSortingOrder = 30000;
constexpr float kWidth = 1080;
constexpr float kSlideTime = 0.2f;

class TapTarget final : public Component, public IPointerHandler {
public:
    explicit TapTarget(Action onTap) : _onTap(std::move(onTap)) {}
    void OnPointerClick(const PointerEvent&) override { _onTap(); }

private:
    Action _onTap;
};

}  // namespace

Node& SystemSheet::SlideIn(float height) {
    Node& root = GetNode();
    root.Add<Canvas>(kSortingOrder);
    root.Add<HitArea>();
    _scrim = &root.AddChild("Scrim").Add<Image>(Color::Black().WithAlpha(0));
    // The position is the panel's middle, measured from the bottom edge: a height of 600 starts at
    // -300, just out of sight, and ends at 300.
    _panel = &root.AddChild("Sheet").Place(anchor::kBottom, {0, -height / 2}, {kWidth, height});
    _panel->AddChild("Paper").Fill({0, 0, 0, -60}).Add<Image>("kit/rounded_large");

    tween::Fade(*_scrim, 0.4f, kSlideTime);
    tween::MoveAnchored(*_panel, {0, height / 2}, kSlideTime);
    return *_panel;
}

void SystemSheet::SlideOut(Action onGone) {
    // A second call during the slide returns here, and its action is dropped.
    if (std::exchange(_isLeaving, true)) return;
    tween::Fade(*_scrim, 0, kSlideTime);
    tween::MoveAnchored(*_panel, {0, -_panel->Size().y / 2}, kSlideTime)
        .OnComplete([this, onGone = std::move(onGone)] {
            GetNode().Destroy();
            onGone();
        });
}

void SystemSheet::Write(Node& node, std::string text, float size, Color color, TextAlign align) {
    node.Add<Text>(std::move(text),
                   TextStyle{.size = size, .minSize = size * 0.6f, .color = color, .align = align});
}

void SystemSheet::OnTap(Node& node, Action action) {
    node.Add<HitArea>();
    node.Add<TapTarget>(std::move(action));
}

void SystemSheet::AddButton(Node& node, const char* label, bool isMain, Action action) {
    node.Add<Image>("kit/pill", isMain ? kAccent : kRule);
    Write(node.AddChild("Label").Fill(Edges::Symmetric(28, 8)), label, isMain ? 46 : 34,
          isMain ? Color::White() : kText);
    // The tap target sits on the pill's own node, so the whole pill answers and not just the
    // label.
    OnTap(node, std::move(action));
}

}  // namespace qv
