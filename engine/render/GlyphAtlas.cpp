#include "engine/render/GlyphAtlas.h"

namespace engine {
namespace {

// A page is as large as the device holds whole however few glyphs lie on it, and one window's texts mostly
// fill less than a quarter of a page twice this size.
constexpr int pageSide = 512;
/// Bounds what a long chat of ever new characters can take.
constexpr size_t maxPages = 16;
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
    const bool coloured = !bitmap.colors.empty();
    Pages& pages = coloured ? coloured_ : plain_;
    makeRoom(pages, coloured, width, height);
    const int left = std::exchange(pages.shelfUsed, pages.shelfUsed + width);
    pages.shelfHeight = std::max(pages.shelfHeight, height);

    const Placement placement{key.first, key.second, left + margin, pages.shelfTop + margin};
    pages.placements->push_back(placement);
    const Ref<Texture>& page = pages.pages.back();
    page->patch(pixelsOf(bitmap), placement.left, placement.top);
    const auto texel = [](int pixel) { return float(pixel) / pageSide; };
    return {page,
            {bitmap.offset - Point{margin, margin}, {float(width), float(height)}},
            {texel(left), texel(pages.shelfTop), texel(left + width), texel(pages.shelfTop + height)},
            coloured};
}

void GlyphAtlas::makeRoom(Pages& pages, bool coloured, int width, int height) {
    if (pages.shelfUsed + width > pageSide) {
        pages.shelfTop += std::exchange(pages.shelfHeight, 0);
        pages.shelfUsed = 0;
    }
    if (!pages.pages.empty() && pages.shelfTop + height <= pageSide) return;
    // Starting afresh empties `pages` too.
    if (plain_.pages.size() + coloured_.pages.size() == maxPages) clear();
    pages.placements = std::make_shared<std::vector<Placement>>();
    auto draw = [placements = pages.placements] { return std::optional(drawPage(*placements)); };
    pages.pages.push_back(coloured ? make<Texture>(Size{pageSide, pageSide}, std::move(draw))
                                   : Texture::white(Size{pageSide, pageSide}, std::move(draw)));
    pages.shelfTop = pages.shelfHeight = pages.shelfUsed = 0;
}

void GlyphAtlas::dropUnusedPages() {
    dropUnusedPages(plain_);
    dropUnusedPages(coloured_);
}

void GlyphAtlas::dropUnusedPages(Pages& pages) {
    // Lets go of each page and of its glyphs, and takes back those that live on. The page being filled
    // goes too when no label shows it: the windows that filled it are gone.
    for (size_t index = 0; index < pages.pages.size(); ++index) {
        Ref<Texture>& page = pages.pages[index];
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
    const bool fillingGoes = !pages.pages.empty() && !pages.pages.back();
    std::erase_if(pages.pages, [](const Ref<Texture>& page) { return !page; });
    // The next glyph starts a page of its own.
    if (fillingGoes) pages.shelfTop = pageSide;
}

GlyphAtlas& glyphAtlas() {
    static GlyphAtlas instance;
    return instance;
}

}  // namespace engine
