// The typefaces of the package: how wide characters are, and what they look like. A character that the
// text face lacks comes from the emoji face, in its own colours.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/render/Image.h"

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
    /// Empty, or the glyph's own colours in the same order, whose alpha is the coverage.
    std::vector<Pixel> colors;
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
    /// How many advances were asked for so far, which shows how far a walk through a text went.
    uint64_t advancesTaken() const { return advancesTaken_; }

    /// Empty for a blank character. A colour glyph has no outline.
    GlyphBitmap rasterize(char32_t character, const GlyphStyle& style);

private:
    struct Face;

    /// Open the files at first use. Without the text face there is one error line, and text is blank;
    /// without the emoji face, emoji are.
    Face& face();
    Face& emojiFace();
    /// The face that draws the character; null for one that takes no room.
    Face* faceOf(char32_t character);

    /// The face that draws each character met, and its advance as a fraction of the font size: text is
    /// measured a character at a time, and asking the faces' tables again for each costs most of it.
    struct Measured {
        Face* face = nullptr;
        float advance = 0;
    };

    std::unique_ptr<Face> face_;
    std::unique_ptr<Face> emoji_;
    std::unordered_map<char32_t, Measured> measured_;
    uint64_t advancesTaken_ = 0;
};

Font& font();

}  // namespace engine
