/*
 * Draws emoji, text and strips of digits from font files into images of a requested size. FreeType
 * renders the glyphs into a roomy intermediate image, whose inked area is measured and then scaled
 * into the final one. Emoji come from colour bitmaps, text and digits from emboldened outlines
 * drawn in white. Digits share one scale and baseline taken from "0", whereas emoji and text are
 * fitted by their own ink. Opened fonts are cached per thread, and each drawing call sets the size
 * it needs, since a face keeps the last one.
 */
#include "tools/packager/art/Glyphs.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <bit>
#include <cmath>
#include <map>

namespace packager {
namespace {

constexpr int subpixels = 64;  // FreeType's lengths are in 64ths of a pixel

// FreeType objects serve one thread at a time, so each worker has its own.
class Faces {
public:
    Faces() { FT_Init_FreeType(&library_); }
    Faces(const Faces&) = delete;
    // FT_Done_FreeType also releases the faces opened from the library, so the map needs no
    // cleanup of its own.
    ~Faces() { FT_Done_FreeType(library_); }

    static FT_Face open(const fs::path& file) {
        thread_local Faces faces;
        // A new entry starts as null, which is how a font not yet opened is recognised.
        FT_Face& face = faces.faces_[file];
        if (!face && FT_New_Face(faces.library_, file.c_str(), 0, &face))
            throw SourceError({file}, "is not a font");
        return face;
    }

private:
    FT_Library library_ = nullptr;
    std::map<fs::path, FT_Face> faces_;
};

std::u32string codePoints(const std::string& text) {
    constexpr char32_t emojiPresentation = 0xFE0F;
    std::u32string points;
    for (const uint8_t byte : text) {
        // The number of leading one bits tells the kind of UTF-8 byte: 0 for ASCII, 1 for a
        // continuation, 2 to 4 for the start of a sequence. `é` is C3 A9: C3 leaves 3, and 3 << 6
        // | 0x29 gives E9. The text is expected to be well-formed.
        const int leadingOnes = std::countl_one(byte);
        if (leadingOnes == 1 && !points.empty()) {
            points.back() = points.back() << 6 | (byte & 0x3F);
        } else {
            points += static_cast<char32_t>(byte & (0x7F >> leadingOnes));
        }
    }
    // The selector only asks for the emoji look; without it, an emoji written with one still
    // counts as a single code point in drawEmoji.
    std::erase(points, emojiPresentation);
    return points;
}

// Right and bottom lie one past the last pixel, so differences are widths and heights.
struct Bounds {
    int left, top, right, bottom;
};

Bounds inkOf(const Image& image) {
    // Starts inside out, so an image without ink ends with right <= left, which callers test
    // before dividing.
    Bounds ink{image.width, image.height, 0, 0};
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (image.at(x, y).a == 0) continue;
            ink = {std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x + 1),
                   std::max(ink.bottom, y + 1)};
        }
    }
    return ink;
}

// Draws the source's `ink` centred on `centre`. Shrinking averages several samples a pixel.
void drawScaled(Image& target, Vec centre, const Image& source, Bounds ink, Vec scale) {
    // A scale of 0.4 gives ceil(2.5) = 3, so 9 samples a pixel, each weighing 1/9. Enlarging takes
    // one sample.
    const int samples = static_cast<int>(std::ceil(1 / std::min(scale.x, scale.y)));
    // Chosen so that `centre` in the target maps to the middle of `ink`. The bounds serve only for
    // this; pixels outside them are drawn as well.
    const Vec origin{(ink.left + ink.right) / 2.0f - centre.x / scale.x,
                     (ink.top + ink.bottom) / 2.0f - centre.y / scale.y};
    for (int y = 0; y < target.height * samples; ++y) {
        for (int x = 0; x < target.width * samples; ++x) {
            const Vec point{origin.x + (x + 0.5f) / samples / scale.x,
                            origin.y + (y + 0.5f) / samples / scale.y};
            if (point.x < 0 || point.y < 0 || point.x > source.width || point.y > source.height) continue;
            Colour& pixel = target.at(x / samples, y / samples);
            // Adds to what is there, so the target has to be clear where the source lands.
            pixel = pixel + source.sample(point) * (1.0f / (samples * samples));
        }
    }
}

Image blank(Vec size) {
    return {static_cast<int>(std::ceil(size.x)), static_cast<int>(std::ceil(size.y))};
}

Image fitInk(const Image& source, Vec size) {
    Image fitted = blank(size);
    const Bounds ink = inkOf(source);
    if (ink.right <= ink.left) return fitted;
    // The smaller ratio keeps the proportions: ink of 40x20 in a 20x20 space is scaled by 0.5 to
    // 20x10.
    const float scale = std::min(size.x / (ink.right - ink.left), size.y / (ink.bottom - ink.top));
    drawScaled(fitted, {fitted.width / 2.0f, fitted.height / 2.0f}, source, ink, {scale, scale});
    return fitted;
}

// One bold line; its baseline does not depend on the text.
Image typeset(const Fonts& fonts, const std::u32string& text, int em, const Place& place) {
    const FT_Face face = Faces::open(fonts.text);
    FT_Set_Pixel_Sizes(face, 0, em);
    // A twentieth of the em in FreeType's units: an em of 40 gives 128, or 2 pixels.
    const int weight = em * subpixels / 20;
    const int baseline = em * 5 / 4;
    Image line(em * (static_cast<int>(text.size()) + 1) * 5 / 4, em * 7 / 4);
    // The quarter em at the left leaves room for glyphs that reach back past the pen.
    int pen = em / 4 * subpixels;
    for (const char32_t character : text) {
        const FT_UInt index = FT_Get_Char_Index(face, character);
        if (!index || FT_Load_Glyph(face, index, FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING)) {
            throw SourceError(place, "the text font lacks one of these characters");
        }
        FT_GlyphSlotRec& glyph = *face->glyph;
        FT_Outline_Embolden(&glyph.outline, weight);
        FT_Render_Glyph(&glyph, FT_RENDER_MODE_NORMAL);
        for (int row = 0; row < static_cast<int>(glyph.bitmap.rows); ++row) {
            for (int column = 0; column < static_cast<int>(glyph.bitmap.width); ++column) {
                const int x = pen / subpixels + glyph.bitmap_left + column;
                const int y = baseline - glyph.bitmap_top + row;
                const float ink = glyph.bitmap.buffer[row * glyph.bitmap.pitch + column] / 255.0f;
                // White with the coverage in all four channels, that is, premultiplied by alpha.
                // Glyphs may overlap, hence `over` instead of plain assignment.
                if (line.contains(x, y)) line.at(x, y) = Colour{ink, ink, ink, ink}.over(line.at(x, y));
            }
        }
        // Emboldening the outline does not change the glyph's advance, so the added weight is put
        // in here. The pen keeps its fractions and is cut to whole pixels only when placing.
        pen += static_cast<int>(glyph.advance.x) + weight;
    }
    return line;
}

// Larger than it will be drawn, so that fitting only ever shrinks it.
int emFor(Vec size) {
    // A height of 24 gives an em of 48; a height of 10 is raised to 32.
    return std::clamp(static_cast<int>(size.y * 2), 32, 320);
}

}  // namespace

Image drawEmoji(const Fonts& fonts, const std::string& emoji, Vec size, const Place& place) {
    const std::u32string points = codePoints(emoji);
    // Flags, skin tones and joined emoji consist of several code points and are refused here.
    if (points.size() != 1)
        throw SourceError(place, "\"" + emoji + "\" is not one plain emoji; joined ones are not drawn");
    const FT_Face face = Faces::open(fonts.emoji);
    const FT_UInt index = FT_Get_Char_Index(face, points[0]);
    // The order matters: a bitmap size must be selected before the glyph is loaded, and its pixel
    // mode is known only afterwards.
    if (!index || FT_Select_Size(face, 0) || FT_Load_Glyph(face, index, FT_LOAD_COLOR) ||
        face->glyph->bitmap.pixel_mode != FT_PIXEL_MODE_BGRA) {
        throw SourceError(place, "the emoji font lacks \"" + emoji + "\"");
    }
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    Image image(bitmap.width + 2, bitmap.rows + 2);  // a clear border keeps the edges smooth
    for (int y = 0; y < static_cast<int>(bitmap.rows); ++y) {
        for (int x = 0; x < static_cast<int>(bitmap.width); ++x) {
            const uint8_t* bgra = bitmap.buffer + y * bitmap.pitch + x * bytesPerPixel;
            // FreeType stores blue, green, red, alpha, with the colours already premultiplied,
            // matching what typeset produces.
            image.at(x + 1, y + 1) = {bgra[2] / 255.0f, bgra[1] / 255.0f, bgra[0] / 255.0f, bgra[3] / 255.0f};
        }
    }
    return fitInk(image, size);
}

Image drawText(const Fonts& fonts, const std::string& text, Vec size, const Place& place) {
    return fitInk(typeset(fonts, codePoints(text), emFor(size), place), size);
}

Image drawDigits(const Fonts& fonts, const std::string& characters, Vec size, float margin,
                 const Place& place) {
    const std::u32string points = codePoints(characters);
    // Each character gets an equal cell, less the margin on both sides: 10 digits in 100x20 with
    // margin 1 have 8x18 each.
    const Vec room{size.x / points.size() - 2 * margin, size.y - 2 * margin};
    if (points.empty() || room.x < 1 || room.y < 1) throw SourceError(place, "the digits have no room");
    const Bounds zero = inkOf(typeset(fonts, U"0", emFor(size), place));
    const float scale = room.y / (zero.bottom - zero.top);
    Image strip = blank(size);
    for (size_t i = 0; i < points.size(); ++i) {
        const Image glyph = typeset(fonts, points.substr(i, 1), emFor(size), place);
        Bounds ink = inkOf(glyph);
        // A blank such as a space draws nothing, but its cell stays empty because positions follow
        // from i.
        if (ink.right <= ink.left) continue;
        // Stretching the bounds to those of "0" keeps a full stop or a minus at its own height
        // instead of centring it. This works because typeset puts every line on the same baseline
        // for a given em.
        ink.top = std::min(ink.top, zero.top);
        ink.bottom = std::max(ink.bottom, zero.bottom);
        // A glyph too wide for its cell is narrowed, and one reaching beyond "0", such as a comma,
        // is squeezed in height to fit.
        drawScaled(strip, {(i + 0.5f) * size.x / points.size(), strip.height / 2.0f}, glyph, ink,
                   {std::min(scale, room.x / (ink.right - ink.left)), room.y / (ink.bottom - ink.top)});
    }
    return strip;
}

}  // namespace packager
