#pragma once

#include "engine/layout/layout_group.h"

namespace qv {

struct StackStyle {
    float spacing = 0;
    Edges padding;
    Vec2 alignment = anchor::kCenter;

    // Size every child by what its content asks for; when room is short, by less, down to its minimum.
    bool controlWidth = false;
    bool controlHeight = false;

    // Share out the spare room: controlled children grow, the others spread apart.
    bool expandWidth = false;
    bool expandHeight = false;

    bool operator==(const StackStyle&) const = default;
};

// Lines children up. A child that was given a size (Node::Place) keeps it, unless the style controls that
// axis or the child has a LayoutElement or SizeFitter for it. A child that stretches, as a new node does,
// is as long as its content asks and as broad as the stack.
//
//     list.Add<ColumnLayout>(StackStyle{.spacing = 16, .alignment = anchor::kTop});
//     list.Add<SizeFitter>(FitAxes::Height);
class StackLayout : public LayoutGroup {
public:
    const StackStyle& Style() const { return _style; }
    void SetStyle(StackStyle style) { Change(_style, style); }

protected:
    StackLayout(Axis direction, StackStyle style) : _direction(direction), _style(style) {}

private:
    struct Request {
        Extent extent;
        bool isFixed;  // stays at its preferred size, whatever room it gets
        bool fillsBreadth;
    };
    struct Span {
        float start;  // from the left or from the top
        float length;
    };

    Extent ComputeWidth() const override;
    Extent ComputeHeight(float width) const override;
    std::vector<Rect> ComputePlaces(const Rect& rect) const override;

    Request RequestOf(const Node& child, Axis axis, float width) const;
    std::vector<Request> WidthRequests() const;
    std::vector<Request> HeightRequests(const std::vector<Span>& widths) const;
    Extent Total(Axis axis, const std::vector<Request>& requests) const;
    std::vector<Span> Share(Axis axis, const std::vector<Request>& requests, float room) const;

    Axis _direction;
    StackStyle _style;
};

// From left to right.
class RowLayout final : public StackLayout {
public:
    explicit RowLayout(StackStyle style = {}) : StackLayout(Axis::Horizontal, style) {}
};

// From top to bottom.
class ColumnLayout final : public StackLayout {
public:
    explicit ColumnLayout(StackStyle style = {}) : StackLayout(Axis::Vertical, style) {}
};

}  // namespace qv
