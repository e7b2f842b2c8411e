#include "engine/render/Font.h"

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>
#include <unistd.h>

#include <fcntl.h>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"

namespace engine {
namespace {

constexpr std::string_view textFontFile = "fonts/default.ttc";
constexpr std::string_view emojiFontFile = "fonts/emoji.ttf";
constexpr float boldStrokeShare = 1 / 28.f;
/// Parts of a character sequence that choose a look or join emoji, and take no room of their own.
constexpr char32_t invisibles[] = {0x200D, 0xFE0E, 0xFE0F};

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

/// A colour strike, premultiplied blue, green, red and alpha, shrunk to the size by averaging the pixels
/// that each new one covers.
GlyphBitmap scaleColourBitmap(const FT_GlyphSlotRec& slot, float scale) {
    const FT_Bitmap& source = slot.bitmap;
    const int width = std::max(1, int(std::lround(source.width * scale)));
    const int height = std::max(1, int(std::lround(source.rows * scale)));
    GlyphBitmap bitmap{width, height};
    bitmap.offset = {std::round(slot.bitmap_left * scale),
                     std::round(slot.bitmap_top * scale) - float(height)};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int x0 = x * int(source.width) / width,
                      x1 = std::max(x0 + 1, (x + 1) * int(source.width) / width);
            const int y0 = y * int(source.rows) / height,
                      y1 = std::max(y0 + 1, (y + 1) * int(source.rows) / height);
            std::array<int, 4> sum{};
            for (int sy = y0; sy < y1; ++sy) {
                const uint8_t* row = source.buffer + ptrdiff_t(sy) * source.pitch;
                for (int sx = x0; sx < x1; ++sx) {
                    for (int channel = 0; channel < 4; ++channel)
                        sum[size_t(channel)] += row[sx * 4 + channel];
                }
            }
            const int count = (x1 - x0) * (y1 - y0);
            const int alpha = sum[3] / count;
            const auto straight = [&](int premultiplied) {
                return uint8_t(alpha == 0 ? 0 : std::min(255, premultiplied / count * 255 / alpha));
            };
            bitmap.colors.push_back({straight(sum[2]), straight(sum[1]), straight(sum[0]), uint8_t(alpha)});
            bitmap.coverage.push_back(uint8_t(alpha));
        }
    }
    return bitmap;
}

/// Reads with a seek, or only seeks when `count` is 0, as FreeType asks of a stream.
unsigned long readAt(FT_Stream stream, unsigned long offset, unsigned char* buffer, unsigned long count) {
    if (count == 0) return offset > stream->size ? 1 : 0;
    const ssize_t read = pread(int(stream->descriptor.value), buffer, count, off_t(offset));
    return read < 0 ? 0 : static_cast<unsigned long>(read);
}

void closeFile(FT_Stream stream) {
    close(int(stream->descriptor.value));
    stream->descriptor.value = -1;
}

}  // namespace

struct Font::Face {
    FT_Library library = nullptr;
    FT_Stroker stroker = nullptr;
    /// Null when the file is missing or broken.
    FT_Face handle = nullptr;
    /// A face of fixed colour strikes, scaled from its first one.
    bool colour = false;
    /// Read as its glyphs are drawn, and neither whole nor mapped: a mapped file's pages are taken in
    /// many at a time around each one read, which for a few hundred characters held most of the file.
    FT_StreamRec file{.descriptor = {.value = -1}};

    explicit Face(std::string_view name) {
        const std::string path = files().fullPath(name);
        FT_Open_Args opening{.flags = FT_OPEN_STREAM, .stream = &file};
        if (path.empty() || !openFile(path) || FT_Init_FreeType(&library) ||
            FT_Stroker_New(library, &stroker) || FT_Open_Face(library, &opening, 0, &handle)) {
            handle = nullptr;
        } else if (!FT_IS_SCALABLE(handle)) {
            colour = FT_HAS_COLOR(handle) && handle->num_fixed_sizes > 0 && !FT_Select_Size(handle, 0);
            if (!colour) handle = nullptr;
        }
        if (!handle) logError("{}: cannot read the font", name);
    }

    bool openFile(const std::string& path) {
        const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
        const off_t size = descriptor < 0 ? -1 : lseek(descriptor, 0, SEEK_END);
        if (size <= 0) {
            if (descriptor >= 0) close(descriptor);
            return false;
        }
        file.descriptor.value = descriptor;
        file.size = static_cast<unsigned long>(size);
        file.read = readAt;
        file.close = closeFile;
        return true;
    }

    ~Face() {
        FT_Stroker_Done(stroker);
        // Closes the file with the face, if it opened one.
        FT_Done_FreeType(library);
        if (file.descriptor.value >= 0) closeFile(&file);
    }

    bool has(char32_t character) const { return handle && FT_Get_Char_Index(handle, character) != 0; }

    float measure(char32_t character) const {
        // A face of strikes has no units of its own; its advances are those of the strike.
        if (colour) {
            if (FT_Load_Glyph(handle, FT_Get_Char_Index(handle, character), FT_LOAD_COLOR)) return 1;
            return float(handle->glyph->advance.x) / 64 / float(handle->size->metrics.y_ppem);
        }
        FT_Fixed units = 0;
        if (!handle ||
            FT_Get_Advance(handle, FT_Get_Char_Index(handle, character), FT_LOAD_NO_SCALE, &units)) {
            return 1;
        }
        return float(units) / handle->units_per_EM;
    }

    /// The factor that brings a strike, drawn at its own size, to the size wanted.
    float strikeScale(int size) const { return float(size) / float(handle->size->metrics.y_ppem); }
};

Font::Font() = default;
Font::~Font() = default;

Font::Face& Font::face() {
    if (!face_) face_ = std::make_unique<Face>(textFontFile);
    return *face_;
}

Font::Face& Font::emojiFace() {
    if (!emoji_) emoji_ = std::make_unique<Face>(emojiFontFile);
    return *emoji_;
}

Font::Face* Font::faceOf(char32_t character) {
    if (std::ranges::find(invisibles, character) != std::end(invisibles)) return nullptr;
    if (face().has(character) || character < 0x2000) return &face();
    return emojiFace().has(character) ? &emojiFace() : &face();
}

float Font::advance(char32_t character, float size) {
    ++advancesTaken_;
    const auto [entry, isNew] = measured_.try_emplace(character);
    Measured& measured = entry->second;
    if (isNew) {
        measured.face = faceOf(character);
        if (measured.face) measured.advance = measured.face->measure(character);
    }
    return measured.face ? std::round(measured.advance * size) : 0;
}

GlyphBitmap Font::rasterize(char32_t character, const GlyphStyle& style) {
    Face* drawing = faceOf(character);
    const FT_Face handle = drawing ? drawing->handle : nullptr;
    if (!handle) return {};
    if (drawing->colour) {
        if (style.outline > 0 || FT_Load_Glyph(handle, FT_Get_Char_Index(handle, character), FT_LOAD_COLOR) ||
            handle->glyph->bitmap.pixel_mode != FT_PIXEL_MODE_BGRA) {
            return {};
        }
        return scaleColourBitmap(*handle->glyph, drawing->strikeScale(style.size));
    }
    if (FT_Set_Pixel_Sizes(handle, 0, FT_UInt(style.size)) ||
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
        FT_Stroker_Set(drawing->stroker, subpixels(style.outline), FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);
        FT_Glyph_StrokeBorder(&glyph, drawing->stroker, false, true);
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
