#include "engine/render/GlyphAtlas.h"

namespace engine {
namespace {

constexpr int pageSide = 1024;
/// Bounds what a long chat of ever new characters can take.
constexpr size_t maxPages = 4;
/// Clear pixels around a glyph, so that filtering fades its edge and never reaches a neighbour.
constexpr int margin = 1;

Image pixelsOf(const GlyphBitmap& bitmap) {
    Image image(bitmap.width, bitmap.height);
    for (size_t at = 0; at < image.pixels.size(); ++at) {
        image.pixels[at] =
            bitmap.colors.empty() ? Pixel{255, 255, 255, bitmap.coverage[at]} : bitmap.colors[at];
    }
    return image;
}

/// Draws the page's glyphs again, as they were drawn when they were packed.
Image drawPage(const std::vector<GlyphAtlas::Placement>& placements) {
    Image page(pageSide, pageSide);
    for (const GlyphAtlas::Placement& placement : placements) {
        const Image glyph = pixelsOf(font().rasterize(placement.character, placement.style));
        for (int y = 0; y < glyph.height; ++y) {
            const auto row = glyph.pixels.begin() + ptrdiff_t(y) * glyph.width;
            std::copy(row, row + glyph.width, &page.at(placement.left, placement.top + y));
        }
    }
    return page;
}

}  // namespace

const Glyph& GlyphAtlas::find(char32_t character, const GlyphStyle& style) {
    const Key key(character, style);
    if (const auto found = glyphs_.find(key); found != glyphs_.end()) return found->second;
    Glyph glyph = pack(key);
    return glyphs_[key] = std::move(glyph);
}

Glyph GlyphAtlas::pack(const Key& key) {
    const GlyphBitmap bitmap = font().rasterize(key.first, key.second);
    const int width = bitmap.width + 2 * margin;
    const int height = bitmap.height + 2 * margin;
    if (bitmap.coverage.empty() || width > pageSide || height > pageSide) return {};
    makeRoom(width, height);
    const int left = std::exchange(shelfUsed_, shelfUsed_ + width);
    shelfHeight_ = std::max(shelfHeight_, height);

    const Placement placement{key.first, key.second, left + margin, shelfTop_ + margin};
    placements_->push_back(placement);
    const Ref<Texture>& page = pages_.back();
    page->patch(pixelsOf(bitmap), placement.left, placement.top);
    const auto texel = [](int pixel) { return float(pixel) / pageSide; };
    return {page,
            {bitmap.offset - Point{margin, margin}, {float(width), float(height)}},
            {texel(left), texel(shelfTop_), texel(left + width), texel(shelfTop_ + height)},
            !bitmap.colors.empty()};
}

void GlyphAtlas::makeRoom(int width, int height) {
    if (shelfUsed_ + width > pageSide) {
        shelfTop_ += std::exchange(shelfHeight_, 0);
        shelfUsed_ = 0;
    }
    if (!pages_.empty() && shelfTop_ + height <= pageSide) return;
    if (pages_.size() == maxPages) clear();
    placements_ = std::make_shared<std::vector<Placement>>();
    pages_.push_back(make<Texture>(Size{pageSide, pageSide}, [placements = placements_] {
        return std::optional(drawPage(*placements));
    }));
    shelfTop_ = shelfHeight_ = shelfUsed_ = 0;
}

void GlyphAtlas::dropUnusedPages() {
    // Lets go of each filled page and of its glyphs, and takes back those that live on.
    for (size_t index = 0; index + 1 < pages_.size(); ++index) {
        Ref<Texture>& page = pages_[index];
        std::vector<decltype(glyphs_)::node_type> onPage;
        for (auto glyph = glyphs_.begin(); glyph != glyphs_.end();) {
            const auto next = std::next(glyph);
            if (glyph->second.page == page) onPage.push_back(glyphs_.extract(glyph));
            glyph = next;
        }
        const Weak<Texture> watched = page;
        for (auto& glyph : onPage) glyph.mapped().page = nullptr;
        page = nullptr;
        page = watched.get();
        if (!page) continue;
        for (auto& glyph : onPage) {
            glyph.mapped().page = page;
            glyphs_.insert(std::move(glyph));
        }
    }
    std::erase_if(pages_, [](const Ref<Texture>& page) { return !page; });
}

GlyphAtlas& glyphAtlas() {
    static GlyphAtlas instance;
    return instance;
}

}  // namespace engine
