#pragma once

#include "engine/base/signal.h"
#include "engine/input/pointer_handler.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace qv {

// Moves a tall content node up and down behind its own node, by drag and by mouse wheel. The content
// glides on after a drag and springs back from beyond its ends.
//
//     ScrollView& scroll = ScrollView::Build(window.AddChild("List").Fill(margins));
//     scroll.Content().Add<ColumnLayout>(StackStyle{.spacing = 16});
//     scroll.Content().Add<SizeFitter>(FitAxes::Height);
class ScrollView final : public Component, public IDragHandler, public IWheelHandler {
public:
    // Makes `node` a clipping viewport with an empty child "Content" of the same width and no height.
    static ScrollView& Build(Node& node);

    // `content` is a child of the view's node, anchored and pivoted at its top.
    explicit ScrollView(Node& content) : _content(&content) {}

    Node& Content() const { return *_content; }

    // How far the content is scrolled from its top, and how far it can be.
    float Offset() const { return _content->AnchoredPosition().y; }
    float MaxOffset() const;

    // 1 at the top and 0 at the bottom, as y points up; 1 when everything fits.
    float NormalizedPosition() const;

    // These lay the content out first and stay within its ends. With `seconds` they glide there.
    void SetOffset(float offset, float seconds = 0);
    void SetNormalizedPosition(float position, float seconds = 0);

    // Brings a node of the content to the middle of the view.
    void ScrollTo(const Node& child, float seconds = 0);

    void StopMovement();
    bool IsDragging() const { return _dragPointer.has_value(); }

    // Raised with the normalised position, once in each frame in which the content has moved.
    Signal<float> OnScrolled;

private:
    void OnDisable() override;
    void OnLateUpdate() override;
    void OnPrepareDrag(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(float notches) override;

    void GoTo(float offset, float seconds);
    void MoveContent(float offset);
    void Coast(float seconds);
    float Clamped(float offset) const { return std::clamp(offset, 0.0f, MaxOffset()); }
    float LocalY(Vec2 point) const { return GetNode().ToCanvas().InversePoint(point).y; }

    Handle<Node> _content;
    std::optional<int> _dragPointer;
    float _grip = 0;  // the offset less the pointer's height, which a drag keeps constant
    float _velocity = 0;
    float _lastOffset = 0;
    Tween _glide;
    float _glideTarget = 0;
};

}  // namespace qv
