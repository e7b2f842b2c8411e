// Points, sizes, rectangles, colours and transforms. The origin is at the bottom left; y points up.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

struct Point {
    float x = 0;
    float y = 0;

    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator-() const { return {-x, -y}; }
    constexpr Point operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr bool operator==(const Point&) const = default;
    // hypot does not overflow on the way, as squaring large coordinates could.
    float length() const { return std::hypot(x, y); }
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr bool operator==(const Size&) const = default;
    // Measured from the size's own bottom left corner; Rect::center adds the origin.
    constexpr Point center() const { return {width / 2, height / 2}; }
    constexpr bool empty() const { return width <= 0 || height <= 0; }
};

// The edges are derived from origin and size, and the tests below expect a size that is not
// negative: with a negative width, right() lies left of left() and contains() holds for no point.
struct Rect {
    Point origin;
    Size size;

    constexpr bool operator==(const Rect&) const = default;
    constexpr float left() const { return origin.x; }
    constexpr float right() const { return origin.x + size.width; }
    constexpr float bottom() const { return origin.y; }
    constexpr float top() const { return origin.y + size.height; }
    constexpr Point center() const { return origin + size.center(); }
    constexpr bool empty() const { return size.empty(); }

    /// Edges count as inside.
    constexpr bool contains(Point p) const {
        return p.x >= left() && p.x <= right() && p.y >= bottom() && p.y <= top();
    }

    /// Whether some of the area lies in both; edges that only touch do not count.
    constexpr bool overlaps(const Rect& other) const {
        return left() < other.right() && other.left() < right() && bottom() < other.top() &&
               other.bottom() < top();
    }

    /// The smallest rectangle that holds both.
    constexpr Rect united(const Rect& other) const {
        // An empty rectangle still counts with its origin: a default one united with a 5 by 5 one
        // at (10, 10) gives 15 by 15 from (0, 0).
        const Point low{std::min(left(), other.left()), std::min(bottom(), other.bottom())};
        const Point high{std::max(right(), other.right()), std::max(top(), other.top())};
        return {low, {high.x - low.x, high.y - low.y}};
    }

    constexpr Rect intersection(const Rect& other) const {
        const Point low{std::max(left(), other.left()), std::max(bottom(), other.bottom())};
        const Point high{std::min(right(), other.right()), std::min(top(), other.top())};
        // Without a common area the differences turn negative and are held at 0. For x from 0 to
        // 10 and from 20 to 25, low is 20 and high is 10, so the result starts at 20 with width 0.
        return {low, {std::max(0.f, high.x - low.x), std::max(0.f, high.y - low.y)}};
    }
};

struct Color {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;

    constexpr bool operator==(const Color&) const = default;
};

namespace colors {
inline constexpr Color white{255, 255, 255};
inline constexpr Color black{0, 0, 0};
inline constexpr Color red{255, 0, 0};
inline constexpr Color green{0, 255, 0};
inline constexpr Color yellow{255, 255, 0};
}  // namespace colors

/// An affine map: x' = a·x + c·y + tx, y' = b·x + d·y + ty.
struct Transform {
    // The defaults map each point to itself. (a, b) is where a unit step along x leads, (c, d) the
    // same for y, and (tx, ty) is where the origin lands.
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    constexpr bool operator==(const Transform&) const = default;

    constexpr Point operator()(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    /// The upright box around the mapped rectangle.
    constexpr Rect operator()(const Rect& rect) const {
        const Point origin = (*this)(rect.origin);
        // Edges are directions, so they take no shift; the mapped origin already carries it.
        const Point across{a * rect.size.width, b * rect.size.width};
        const Point up{c * rect.size.height, d * rect.size.height};
        // The mapped corners are the origin plus neither, either or both edges, so summing the
        // negative parts gives the lowest reach on each axis. A quarter turn to the left (a 0, b
        // 1, c -1, d 0) of a 4 by 2 rectangle at the origin has across (0, 4) and up (-2, 0),
        // hence a 2 by 4 box from (-2, 0).
        const Point low{std::min(0.f, across.x) + std::min(0.f, up.x),
                        std::min(0.f, across.y) + std::min(0.f, up.y)};
        const Point high{std::max(0.f, across.x) + std::max(0.f, up.x),
                         std::max(0.f, across.y) + std::max(0.f, up.y)};
        return {origin + low, {high.x - low.x, high.y - low.y}};
    }

    /// Applies `inner` first, then this.
    constexpr Transform operator*(const Transform& inner) const {
        // The inner shift goes through the whole outer map, so order matters: doubling after a
        // shift of 3 moves by 6, while the shift after doubling moves by 3.
        const Point shift = (*this)(Point{inner.tx, inner.ty});
        return {a * inner.a + c * inner.b,
                b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,
                b * inner.c + d * inner.d,
                shift.x,
                shift.y};
    }

    /// A map that flattens the plane (scale 0) has no inverse; every point then lands far away.
    constexpr Transform inverse() const {
        constexpr float farAway = -1e9f;
        const float det = a * d - b * c;
        if (det == 0) return {0, 0, 0, 0, farAway, farAway};
        // The shift is undone in the inverse's own scale. For a doubling with tx 6, det is 4, the
        // factor 0.5 and the new tx -12 / 4 = -3, so 10 goes back to 2.
        return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
    }
};

}  // namespace engine
