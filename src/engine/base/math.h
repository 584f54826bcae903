/*
 * Supplies plane geometry and color arithmetic as small value types that are copied freely and
 * share no state. Vec2 underlies the rest: Rect is a corner and a size, and Affine is three
 * vectors that carry points, directions and rectangles from one space to another. Angles come in
 * as degrees and become radians only inside the trigonometric helpers.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace qv {

struct Vec2 {
    float x = 0;
    float y = 0;

    static constexpr Vec2 All(float value) { return {value, value}; }

    constexpr bool operator==(const Vec2&) const = default;
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    // Component by component, for a scale with its own factor on each axis; the scalar product is
    // Dot.
    constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }

    float Length() const { return std::sqrt(x * x + y * y); }
};

constexpr float Radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180;
}
constexpr float Degrees(float radians) {
    return radians * 180 / std::numbers::pi_v<float>;
}
constexpr float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
inline float Distance(Vec2 a, Vec2 b) {
    return (a - b).Length();
}

// Angles are in degrees, counter-clockwise from the x axis.
inline Vec2 Direction(float degrees) {
    return {std::cos(Radians(degrees)), std::sin(Radians(degrees))};
}
// The length of `direction` does not matter. The result lies between -180 and 180: (0, 1) gives 90
// and (0, -1) gives -90.
inline float AngleOf(Vec2 direction) {
    return Degrees(std::atan2(direction.y, direction.x));
}

struct Edges {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    static constexpr Edges All(float value) { return {value, value, value, value}; }
    static constexpr Edges Symmetric(float sides, float ends) { return {sides, ends, sides, ends}; }
    constexpr bool operator==(const Edges&) const = default;
    constexpr Vec2 Total() const { return {left + right, top + bottom}; }
};

// The y axis points up, so `min` is the bottom left corner.
struct Rect {
    Vec2 min;
    Vec2 size;

    constexpr bool operator==(const Rect&) const = default;
    constexpr Vec2 Max() const { return min + size; }
    constexpr Vec2 Center() const { return min + size / 2; }
    // Negative sizes count as empty too, because Inset can produce them: a width of 10 with 6
    // taken from both sides becomes -2.
    constexpr bool IsEmpty() const { return size.x <= 0 || size.y <= 0; }
    constexpr bool Contains(Vec2 p) const {
        // All four edges belong to the rectangle, so a point on an edge shared by two neighbours
        // is in both.
        return p.x >= min.x && p.y >= min.y && p.x <= Max().x && p.y <= Max().y;
    }
    constexpr Rect Inset(const Edges& edges) const {
        // Only the left and bottom edges move the corner, while the size loses both sides. A
        // rectangle at (0, 0) of 100 by 50 with left 10, top 5, right 20 and bottom 15 becomes
        // (10, 15) of 70 by 30.
        return {min + Vec2{edges.left, edges.bottom}, size - edges.Total()};
    }
    constexpr Rect Intersection(const Rect& other) const {
        const Vec2 low{std::max(min.x, other.min.x), std::max(min.y, other.min.y)};
        const Vec2 high{std::min(Max().x, other.Max().x), std::min(Max().y, other.Max().y)};
        // Rectangles that do not meet would give a negative size: for 0 to 10 and 20 to 30, `low`
        // is 20 and `high` is 10, so the width is held at 0.
        return {low, {std::max(0.0f, high.x - low.x), std::max(0.0f, high.y - low.y)}};
    }
};

struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        // Reads 0xRRGGBB and ignores higher bits: 0xFF8000 gives red 1, green 128/255 and blue 0.
        const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xFF) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }
    static constexpr Color White() { return {}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }

    constexpr bool operator==(const Color&) const = default;
    constexpr Color operator*(Color other) const {
        return {r * other.r, g * other.g, b * other.b, a * other.a};
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
};

// Unclamped, so that an overshooting ease overshoots; exact at both ends.
constexpr float Lerp(float from, float to, float t) {
    // The shorter `from + (to - from) * t` could miss `to` by a rounding error at t = 1.
    return from * (1 - t) + to * t;
}
constexpr Vec2 Lerp(Vec2 from, Vec2 to, float t) {
    return {Lerp(from.x, to.x, t), Lerp(from.y, to.y, t)};
}
constexpr Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

// A 2D affine map: the images of the two axes and of the origin.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    static Affine From(Vec2 position, float degrees, Vec2 scale) {
        const Vec2 along = degrees == 0 ? Vec2{1, 0} : Direction(degrees);
        // The y axis is the x axis turned a quarter counter-clockwise, each then scaled by its own
        // factor. For 90 degrees and a scale of (2, 3) the axes are about (0, 2) and (-3, 0).
        return {along * scale.x, Vec2{-along.y, along.x} * scale.y, position};
    }

    // Leaves out the origin, so it suits directions and extents; positions go through Point.
    constexpr Vec2 Vector(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    constexpr Vec2 Point(Vec2 p) const { return Vector(p) + origin; }
    // The product applies `inner` first: (a * b).Point(p) equals a.Point(b.Point(p)) up to
    // rounding. Swapping the factors gives another map.
    constexpr Affine operator*(const Affine& inner) const {
        return {Vector(inner.xAxis), Vector(inner.yAxis), Point(inner.origin)};
    }
    constexpr float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }

    // A map that is scaled to nothing has no inverse; every point then reads as the origin.
    constexpr Vec2 InversePoint(Vec2 p) const {
        const float determinant = Determinant();
        if (determinant == 0) return {};
        const Vec2 d = p - origin;
        // Solves the two linear equations by Cramer's rule. With a scale of 2 and the origin at
        // (10, 0), the point (14, 6) gives d = (4, 6) and (8, 12) / 4 = (2, 3).
        return Vec2{d.x * yAxis.y - d.y * yAxis.x, d.y * xAxis.x - d.x * xAxis.y} / determinant;
    }

    // The upright box around a mapped rectangle.
    Rect Bounds(const Rect& rect) const {
        // Each axis adds its absolute share, so turned and mirrored maps need no corner
        // comparisons. A square of 10 turned by 45 degrees gets a box of about 14.1 each way.
        const Vec2 size{std::abs(xAxis.x * rect.size.x) + std::abs(yAxis.x * rect.size.y),
                        std::abs(xAxis.y * rect.size.x) + std::abs(yAxis.y * rect.size.y)};
        return {Point(rect.Center()) - size / 2, size};
    }
};

}  // namespace qv
