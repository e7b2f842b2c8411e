#include "engine/render/Font.h"

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"

namespace engine {
namespace {

constexpr std::string_view fontFile = "fonts/default.ttc";
constexpr float boldStrokeShare = 1 / 28.f;

/// FreeType counts in 64ths of a pixel.
FT_Pos subpixels(float pixels) {
    return std::lround(pixels * 64);
}

GlyphBitmap copyBitmap(const FT_BitmapGlyphRec& glyph) {
    const FT_Bitmap& source = glyph.bitmap;
    GlyphBitmap bitmap{int(source.width), int(source.rows)};
    bitmap.offset = {float(glyph.left), float(glyph.top - bitmap.height)};
    for (int y = 0; y < bitmap.height; ++y) {
        const uint8_t* row = source.buffer + ptrdiff_t(y) * source.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), row, row + bitmap.width);
    }
    return bitmap;
}

}  // namespace

struct Font::Face {
    std::string bytes = files().read(fontFile).value_or("");
    FT_Library library = nullptr;
    FT_Stroker stroker = nullptr;
    /// Null when the file is missing or broken.
    FT_Face handle = nullptr;
    /// As fractions of the font size.
    std::unordered_map<char32_t, float> advances;

    Face() {
        const auto* data = reinterpret_cast<const FT_Byte*>(bytes.data());
        if (FT_Init_FreeType(&library) || FT_Stroker_New(library, &stroker) ||
            FT_New_Memory_Face(library, data, FT_Long(bytes.size()), 0, &handle) || !FT_IS_SCALABLE(handle)) {
            handle = nullptr;
            logError("{}: cannot read the font", fontFile);
        }
    }

    ~Face() {
        FT_Stroker_Done(stroker);
        FT_Done_FreeType(library);
    }

    float measure(char32_t character) const {
        FT_Fixed units = 0;
        if (!handle ||
            FT_Get_Advance(handle, FT_Get_Char_Index(handle, character), FT_LOAD_NO_SCALE, &units)) {
            return 1;
        }
        return float(units) / handle->units_per_EM;
    }
};

Font::Font() = default;
Font::~Font() = default;

Font::Face& Font::face() {
    if (!face_) face_ = std::make_unique<Face>();
    return *face_;
}

float Font::advance(char32_t character, float size) {
    const auto [entry, isNew] = face().advances.try_emplace(character);
    if (isNew) entry->second = face().measure(character);
    return std::round(entry->second * size);
}

GlyphBitmap Font::rasterize(char32_t character, const GlyphStyle& style) {
    const FT_Face handle = face().handle;
    if (!handle || FT_Set_Pixel_Sizes(handle, 0, FT_UInt(style.size)) ||
        FT_Load_Char(handle, character, FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING)) {
        return {};
    }
    if (style.bold) {
        const FT_Pos growth = subpixels(style.size * boldStrokeShare);
        FT_Outline_Embolden(&handle->glyph->outline, growth);
        FT_Outline_Translate(&handle->glyph->outline, -growth / 2, -growth / 2);
    }

    FT_Glyph glyph = nullptr;
    if (FT_Get_Glyph(handle->glyph, &glyph)) return {};
    if (style.outline > 0) {
        FT_Stroker_Set(face().stroker, subpixels(style.outline), FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);
        FT_Glyph_StrokeBorder(&glyph, face().stroker, false, true);
    }
    GlyphBitmap bitmap;
    if (!FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true)) {
        bitmap = copyBitmap(*reinterpret_cast<FT_BitmapGlyph>(glyph));
    }
    FT_Done_Glyph(glyph);
    return bitmap;
}

Font& font() {
    static Font instance;
    return instance;
}

}  // namespace engine
