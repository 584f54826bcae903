/*
 * Builds the tweens that move, scale, turn and punch a node out of its getters and setters. Plain
 * ones go through To and interpolate from the current value to a target, while punches and paths
 * supply their own function of progress. In each case the start value is read when the tween first
 * moves and not when it is made, so a tween with a delay or inside a sequence picks up where the
 * node is by then.
 */
#include <algorithm>

#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace qv::tween {

namespace {

template <class Value>
using Getter = Value (Node::*)() const;
template <class Value>
using Setter = Node& (Node::*)(Value);

// The bound functions hold a bare pointer to the node. That works because the node is also the
// tween's target, and a tween is not applied once its target is gone.
template <class Value>
Tween To(Node& node, Getter<Value> get, Setter<Value> set, Value to, float seconds) {
    return Property(node, std::bind_front(get, &node), std::bind_front(set, &node), to, seconds);
}

// How far out a punch is at time t, as a share of its strength. Each swing is weaker and slower than
// the one before, and the last comes to rest.
float PunchOffset(float t, int swings, float elasticity) {
    // The offset at the end of a swing. With four swings the peaks are 1, -0.75 times the
    // elasticity, 0.5 and 0; the position before the first swing counts as 0 too.
    const auto peak = [&](int swing) {
        if (swing < 0 || swing >= swings - 1) return 0.0f;
        const float strength = 1 - static_cast<float>(swing) / static_cast<float>(swings);
        return swing % 2 == 0 ? strength : -strength * elasticity;
    };
    // Swing n lasts n units, so the total is 1 + 2 + ... + swings. Four swings make 10 units, and
    // t = 0.3 is 3 units in, just where the second swing reaches its peak.
    float remaining = t * static_cast<float>(swings) * static_cast<float>(swings + 1) / 2;
    for (int swing = 0; swing < swings; ++swing) {
        const auto length = static_cast<float>(swing + 1);
        if (remaining < length)
            return Lerp(peak(swing - 1), peak(swing), Evaluate(Ease::OutQuad, remaining / length));
        remaining -= length;
    }
    // Reached at t = 1, which puts the node back exactly on its start value.
    return 0;
}

template <class Value>
Tween Punch(Node& node, Getter<Value> get, Setter<Value> set, Value punch, float seconds, int vibrato,
            float elasticity) {
    // Half a second at a vibrato of 10 gives 5 swings. A single swing would be first and last at
    // once and not move at all, hence the minimum of two.
    const int swings = std::max(2, static_cast<int>(static_cast<float>(vibrato) * seconds));
    const auto begin = [=, &node]() -> Apply {
        return [=, &node, rest = (node.*get)()](float t) {
            (node.*set)(rest + punch * PunchOffset(t, swings, std::clamp(elasticity, 0.0f, 1.0f)));
        };
    };
    // PunchOffset eases each swing by itself; the default ease on top would distort their timing.
    return Start(node, seconds, begin).SetEase(Ease::Linear);
}

// A Catmull-Rom spline through the points, cut into short straight pieces.
std::vector<Vec2> Smooth(const std::vector<Vec2>& points) {
    // Pieces for each stretch between two points, so three points give 2 * 16 + 1 = 33. There must
    // be at least one point.
    constexpr int kPieces = 16;
    const int last = static_cast<int>(points.size()) - 1;
    std::vector<Vec2> curve;
    for (int i = 0; i < last; ++i) {
        // At either end the missing neighbour is replaced by the end point itself.
        const Vec2 a = points[std::max(i - 1, 0)], b = points[i];
        const Vec2 c = points[i + 1], d = points[std::min(i + 2, last)];
        for (int piece = 0; piece < kPieces; ++piece) {
            const float t = static_cast<float>(piece) / kPieces;
            curve.push_back(b + ((c - a) + ((a * 2 - b * 5 + c * 4 - d) + ((b - c) * 3 + d - a) * t) * t) *
                                    (t / 2));
        }
    }
    // Each stretch stops one piece short of its end, where the next one begins, so the last point
    // has to be added.
    curve.push_back(points.back());
    return curve;
}

// Walks the line and uses up the distance piece by piece: 12 along (0,0), (10,0), (10,5) leaves 2
// of the second piece's 5 and gives (10,2). Pieces of no length are skipped to avoid dividing by
// zero, and a distance beyond the end gives the last point.
Vec2 PointAlong(const std::vector<Vec2>& line, float distance) {
    for (std::size_t i = 1; i < line.size(); ++i) {
        const float length = Distance(line[i - 1], line[i]);
        if (length > 0 && distance < length) return Lerp(line[i - 1], line[i], distance / length);
        distance -= length;
    }
    return line.back();
}

}  // namespace

Tween Move(Node& node, Vec2 canvasPosition, float seconds) {
    return To(node, &Node::Position, &Node::SetPosition, canvasPosition, seconds);
}

Tween MoveLocal(Node& node, Vec2 localPosition, float seconds) {
    return To(node, &Node::LocalPosition, &Node::SetLocalPosition, localPosition, seconds);
}

Tween MoveAnchored(Node& node, Vec2 anchoredPosition, float seconds) {
    return To(node, &Node::AnchoredPosition, &Node::SetAnchoredPosition, anchoredPosition, seconds);
}

Tween Path(Node& node, std::vector<Vec2> waypoints, float seconds, PathType type) {
    return Start(node, seconds, [&node, line = std::move(waypoints), type]() mutable -> Apply {
        // The line is changed in place, which is fine because this function runs once for a tween.
        // With the node's position in it the line is never empty, even without waypoints.
        line.insert(line.begin(), node.Position());
        if (type == PathType::Curved) line = Smooth(line);
        float length = 0;
        for (std::size_t i = 1; i < line.size(); ++i) length += Distance(line[i - 1], line[i]);
        return [&node, line, length](float t) {
            // Summed lengths carry rounding errors, so the end is set directly. An ease that goes
            // past 1 holds at the last point meanwhile.
            node.SetPosition(t >= 1 ? line.back() : PointAlong(line, length * t));
        };
    });
}

Tween Scale(Node& node, Vec2 scale, float seconds) {
    return To<Vec2>(node, &Node::Scale, &Node::SetScale, scale, seconds);
}

Tween Scale(Node& node, float scale, float seconds) {
    return Scale(node, Vec2::All(scale), seconds);
}

Tween SizeDelta(Node& node, Vec2 sizeDelta, float seconds) {
    return To(node, &Node::SizeDelta, &Node::SetSizeDelta, sizeDelta, seconds);
}

Tween Rotate(Node& node, float degrees, float seconds) {
    return To(node, &Node::Rotation, &Node::SetRotation, degrees, seconds);
}

// This moves the anchored position, unlike Move, which sets the canvas position.
Tween PunchPosition(Node& node, Vec2 punch, float seconds, int vibrato, float elasticity) {
    return Punch(node, &Node::AnchoredPosition, &Node::SetAnchoredPosition, punch, seconds, vibrato,
                 elasticity);
}

Tween PunchScale(Node& node, Vec2 punch, float seconds, int vibrato, float elasticity) {
    return Punch<Vec2>(node, &Node::Scale, &Node::SetScale, punch, seconds, vibrato, elasticity);
}

Tween PunchRotation(Node& node, float degrees, float seconds, int vibrato, float elasticity) {
    return Punch(node, &Node::Rotation, &Node::SetRotation, degrees, seconds, vibrato, elasticity);
}

}  // namespace qv::tween
