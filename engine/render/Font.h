// The one typeface of the package: how wide its characters are, and what they look like.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

/// In pixels.
struct GlyphStyle {
    int size = 0;
    /// Above 0, the glyph is grown by this much on every side.
    float outline = 0;
    bool bold = false;

    auto operator<=>(const GlyphStyle&) const = default;
};

struct GlyphBitmap {
    int width = 0;
    int height = 0;
    /// From the pen to the bottom left corner.
    Point offset;
    /// Rows from the top.
    std::vector<uint8_t> coverage;
};

class Font {
public:
    Font();
    ~Font();

    /// Brings any number into the range of sizes that text is set in.
    static float usableSize(float size) { return size >= 1 ? std::min(size, 200.f) : 1; }
    // Whole units, which keeps glyphs on the pixel grid.
    static float lineHeight(float size) { return std::round(size * 1.2f); }
    /// From the top of a line to its baseline.
    static float ascent(float size) { return std::round(size * 0.96f); }
    float advance(char32_t character, float size);

    /// Empty for a blank character.
    GlyphBitmap rasterize(char32_t character, const GlyphStyle& style);

private:
    struct Face;

    /// Opens the file at first use. Without it there is one error line, and text is blank.
    Face& face();

    std::unique_ptr<Face> face_;
};

Font& font();

}  // namespace engine
