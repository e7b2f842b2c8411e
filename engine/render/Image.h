// A picture in memory, and its PNG form.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

struct Pixel {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    constexpr bool operator==(const Pixel&) const = default;
    /// The colour multiplied by the alpha, as the renderer blends it.
    constexpr Pixel premultiplied() const {
        const auto scaled = [this](uint8_t channel) { return uint8_t((channel * a + 127) / 255); };
        return {scaled(r), scaled(g), scaled(b), a};
    }
};

/// Rows run from the top; alpha is not premultiplied.
struct Image {
    /// Files that claim a longer side are refused.
    static constexpr int maxSide = 4096;

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Image() = default;
    Image(int width, int height, Pixel fill = {})
        : width(width), height(height), pixels(size_t(width) * height, fill) {}

    Pixel& at(int x, int y) { return pixels[size_t(y) * width + x]; }
    const Pixel& at(int x, int y) const { return pixels[size_t(y) * width + x]; }
    Size size() const { return {float(width), float(height)}; }

    /// Bytes that are no sound PNG give none, and an error line that calls them by `name`.
    static std::optional<Image> decode(std::string_view bytes, std::string_view name);
    /// Likewise, but decodes no pixels.
    static std::optional<Size> measure(std::string_view bytes, std::string_view name);

    /// Empty for an empty image.
    std::string encodePng() const;
    /// Replaces the file at the full path; answers whether that worked.
    bool savePng(const std::string& path) const;
};

}  // namespace engine
