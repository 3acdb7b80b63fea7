/*
 * Holds the plane geometry and colour arithmetic that layout, drawing and hit testing share. A
 * Rect is two Vec2 corners, and a Transform takes a point from a node's own space to the space
 * around it. Transforms are chained from the outside in with Then, and Bounds turns a local box
 * into an upright Rect that can be intersected with a clip. These are plain values with no shared
 * state.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

constexpr float kPi = std::numbers::pi_v<float>;

struct Vec2 {
    float x = 0, y = 0;

    float Length() const { return std::hypot(x, y); }
    bool operator==(const Vec2&) const = default;
    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
    friend Vec2 operator*(Vec2 a, float k) { return {a.x * k, a.y * k}; }
    friend Vec2 operator/(Vec2 a, float k) { return {a.x / k, a.y / k}; }
    Vec2& operator+=(Vec2 other) { return *this = *this + other; }
};

// A step of at most `reach` from `from` towards `to`, never past it.
inline Vec2 MoveTowards(Vec2 from, Vec2 to, float reach) {
    const float distance = (to - from).Length();
    // With a `reach` of zero or more, a distance of zero takes the first branch, so it is never a
    // divisor.
    return distance <= reach ? to : from + (to - from) * (reach / distance);
}

struct Rect {
    Vec2 min, max;

    static Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2, centre + size / 2}; }
    Vec2 Size() const { return max - min; }
    Vec2 Centre() const { return (min + max) / 2; }
    Vec2 At(Vec2 share) const { return min + Size() * share; }
    // Intersect does not check for overlap: spans 0 to 10 and 20 to 30 give a min of 20 and a max
    // of 10, which reads as empty here. Boxes that merely touch intersect as empty too.
    bool Empty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    Rect Intersect(const Rect& other) const {
        return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
                {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
    }
    bool operator==(const Rect&) const = default;
};

// Scale, then turn, then move. It cannot shear: a turned node's ancestors should scale evenly.
struct Transform {
    Vec2 origin;
    Vec2 scale{1, 1};
    float degrees = 0;  // anticlockwise

    Vec2 Apply(Vec2 local) const { return origin + Turn(local * scale, degrees); }
    // Undoes Apply in reverse order: move, turn, scale. Neither scale may be zero, since both are
    // divisors.
    Vec2 Invert(Vec2 world) const {
        const Vec2 v = Turn(world - origin, -degrees);
        return {v.x / scale.x, v.y / scale.y};
    }
    Transform Then(const Transform& child) const {
        return {Apply(child.origin), scale * child.scale, degrees + child.degrees};
    }

    // The upright box that holds a local rectangle.
    Rect Bounds(const Rect& local) const {
        const Vec2 size = local.Size() * scale;
        // The width and height are turned separately, and their extents added on each axis: a 4 by
        // 2 rectangle turned by 90 degrees gives about 2 by 4.
        const Vec2 a = Turn({size.x, 0}, degrees), b = Turn({0, size.y}, degrees);
        return Rect::Around(Apply(local.Centre()), {std::abs(a.x) + std::abs(b.x), std::abs(a.y) + std::abs(b.y)});
    }

private:
    static Vec2 Turn(Vec2 v, float angle) {
        if (angle == 0) return v;
        const float c = std::cos(angle * kPi / 180), s = std::sin(angle * kPi / 180);
        return {v.x * c - v.y * s, v.x * s + v.y * c};
    }
};

// Channels run from 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color Hex(unsigned rgb) {
        // 0xFF8000 gives r = 1, g = 128/255 (about 0.5) and b = 0; alpha keeps its default of 1.
        return {float(rgb >> 16 & 255) / 255, float(rgb >> 8 & 255) / 255, float(rgb & 255) / 255};
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    friend Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    bool operator==(const Color&) const = default;
};

constexpr Color kWhite{1, 1, 1, 1}, kBlack{0, 0, 0, 1}, kClear{0, 0, 0, 0};

}  // namespace engine
