// Pixels while they are being painted, and their way into a PNG file.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

namespace packager {

struct Vec {
    float x = 0;
    float y = 0;
};

// Channels from 0 to 1, premultiplied by alpha.
struct Colour {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;

    Colour operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    Colour operator+(Colour other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    Colour over(Colour below) const { return *this + below * (1 - a); }
    // Like `over`, but only where something is painted already.
    Colour atop(Colour below) const { return *this * below.a + below * (1 - a); }
    float brightness() const { return 0.3f * r + 0.59f * g + 0.11f * b; }
};

inline float saturate(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

template <class T>
T mix(T from, T to, float share) {
    return from * (1 - share) + to * share;
}

// Rows run from the top.
template <class T>
struct Grid {
    Grid(int width, int height, T value = {}) : width(width), height(height), cells(width * height, value) {}

    T& at(int x, int y) { return cells[y * width + x]; }
    const T& at(int x, int y) const { return cells[y * width + x]; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }

    // Bilinear; the edge cells continue outwards.
    T sample(Vec point) const {
        const float x = std::clamp(point.x - 0.5f, 0.0f, width - 1.0f);
        const float y = std::clamp(point.y - 0.5f, 0.0f, height - 1.0f);
        const int left = static_cast<int>(x);
        const int top = static_cast<int>(y);
        const int right = std::min(left + 1, width - 1);
        const int bottom = std::min(top + 1, height - 1);
        return mix(mix(at(left, top), at(right, top), x - left),
                   mix(at(left, bottom), at(right, bottom), x - left), y - top);
    }

    int width;
    int height;
    std::vector<T> cells;
};

using Image = Grid<Colour>;

constexpr int bytesPerPixel = 4;

// RGBA bytes with straight alpha.
std::string toBytes(const Image& image);
std::string encodePng(const std::string& bytes, int width, int height);

}  // namespace packager
