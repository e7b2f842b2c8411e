#include "engine/render/GlyphAtlas.h"

namespace engine {
namespace {

constexpr int pageSide = 1024;
/// Bounds what a long chat of ever new characters can take.
constexpr int maxPages = 4;
/// Clear pixels around a glyph, so that filtering fades its edge and never reaches a neighbour.
constexpr int margin = 1;

}  // namespace

const Glyph& GlyphAtlas::find(char32_t character, const GlyphStyle& style) {
    const std::pair key(character, style);
    if (const auto found = glyphs_.find(key); found != glyphs_.end()) return found->second;
    Glyph glyph = pack(font().rasterize(character, style));
    return glyphs_[key] = std::move(glyph);
}

Glyph GlyphAtlas::pack(const GlyphBitmap& bitmap) {
    const int width = bitmap.width + 2 * margin;
    const int height = bitmap.height + 2 * margin;
    if (bitmap.coverage.empty() || width > pageSide || height > pageSide) return {};
    makeRoom(width, height);
    const int left = std::exchange(shelfUsed_, shelfUsed_ + width);
    shelfHeight_ = std::max(shelfHeight_, height);

    Image& image = page_->editRows(shelfTop_, height);
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            const size_t at = size_t(y) * size_t(bitmap.width) + size_t(x);
            image.at(left + margin + x, shelfTop_ + margin + y) =
                bitmap.colors.empty() ? Pixel{255, 255, 255, bitmap.coverage[at]} : bitmap.colors[at];
        }
    }
    const auto texel = [](int pixel) { return float(pixel) / pageSide; };
    return {page_,
            {bitmap.offset - Point{margin, margin}, {float(width), float(height)}},
            {texel(left), texel(shelfTop_), texel(left + width), texel(shelfTop_ + height)},
            !bitmap.colors.empty()};
}

void GlyphAtlas::makeRoom(int width, int height) {
    if (shelfUsed_ + width > pageSide) {
        shelfTop_ += std::exchange(shelfHeight_, 0);
        shelfUsed_ = 0;
    }
    if (page_ && shelfTop_ + height <= pageSide) return;
    if (pageCount_ == maxPages) clear();
    page_ = make<Texture>(Image(pageSide, pageSide));
    ++pageCount_;
    shelfTop_ = shelfHeight_ = shelfUsed_ = 0;
}

GlyphAtlas& glyphAtlas() {
    static GlyphAtlas instance;
    return instance;
}

}  // namespace engine
