// Packs the glyphs in use, of every size and style, into shared textures so that text batches.
#pragma once

#include <map>
#include <memory>

#include "engine/render/Font.h"
#include "engine/render/Renderer.h"

namespace engine {

struct Glyph {
    /// Null for a blank character.
    Ref<Texture> page;
    /// In pixels from the pen.
    Rect rect;
    TexelBox texels;
    /// Drawn in its own colours, not in the text's.
    bool coloured = false;
};

class GlyphAtlas {
public:
    /// White, unless it is coloured. The reference lasts until the next call.
    const Glyph& find(char32_t character, const GlyphStyle& style);
    /// Starts afresh. A page lives on for as long as a label shows it.
    void clear() { *this = {}; }
    /// Forgets the filled pages that no label shows, with their glyphs.
    void dropUnusedPages();

    /// Where a glyph's bitmap lies on its page, so that the page can be drawn again after a lost context.
    struct Placement {
        char32_t character = 0;
        GlyphStyle style;
        int left = 0;
        int top = 0;
    };

private:
    using Key = std::pair<char32_t, GlyphStyle>;

    /// Plain glyphs and colour ones lie on pages of their own, since a plain page needs no colour and the
    /// device holds it in a quarter of the bytes.
    struct Pages {
        // The device holds a page's pixels; the memory, only where its glyphs lie.
        std::vector<Ref<Texture>> pages;
        std::shared_ptr<std::vector<Placement>> placements;
        // Glyphs are set left to right on shelves, from the top down.
        int shelfTop = 0;
        int shelfHeight = 0;
        int shelfUsed = 0;
    };

    Glyph pack(const Key& key);
    void makeRoom(Pages& pages, bool coloured, int width, int height);
    void dropUnusedPages(Pages& pages);

    std::map<Key, Glyph> glyphs_;
    Pages plain_;
    Pages coloured_;
};

GlyphAtlas& glyphAtlas();

}  // namespace engine
