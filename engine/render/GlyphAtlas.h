// Packs the glyphs in use, of every size and style, into shared textures so that text batches.
#pragma once

#include <map>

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

private:
    Glyph pack(const GlyphBitmap& bitmap);
    void makeRoom(int width, int height);

    std::map<std::pair<char32_t, GlyphStyle>, Glyph> glyphs_;
    Ref<Texture> page_;
    int pageCount_ = 0;
    // Glyphs are set left to right on shelves, from the top down.
    int shelfTop_ = 0;
    int shelfHeight_ = 0;
    int shelfUsed_ = 0;
};

GlyphAtlas& glyphAtlas();

}  // namespace engine
