// A node that shows text in its colour. Its size is right as soon as the text is set.
#pragma once

#include <string>

#include "engine/render/Renderer.h"
#include "engine/render/TextLayout.h"
#include "engine/scene/Node.h"

namespace engine {

class Label : public Node {
public:
    static constexpr float defaultFontSize = 24;

    explicit Label(std::string_view text = {}, float fontSize = defaultFontSize);
    /// With its text laid out and its glyphs placed, which the copy does not do again.
    Ref<Node> copyAlone() const override { return copyIfExactly(*this); }

    const std::string& getText() const { return text_; }
    /// The text it was made with, as its layout gives it.
    const std::string& getFirstText() const { return firstText_; }
    /// Takes any bytes.
    void setText(std::string_view text);
    float getFontSize() const { return fontSize_; }
    void setFontSize(float size);
    void setBold(bool bold);
    /// A width of 0 takes the outline away. It adds nothing to the label's size.
    void setOutline(Color color, float width = 2);

    /// Left and top to begin with.
    TextAlign getAlignment() const { return alignment_; }
    void setAlignment(TextAlign alignment);
    void setVerticalAlignment(VerticalAlign alignment);
    /// A width wraps the text, and a height leaves out the lines below it. A side of 0 follows the text.
    void setDimensions(Size dimensions);
    Size getDimensions() const { return dimensions_; }
    /// A text that would be wider is set in a smaller font, and never wrapped; 0 for no limit.
    void setMaxWidth(float width);
    /// With a maximum width, a text that would be wider first takes up to this many lines at its own font,
    /// and only then a smaller one. 1 to begin with.
    void setMaxLines(size_t lines);
    /// Places the glyphs now, as the next draw would, so that the frame that first shows the label
    /// brings no new glyph to the atlas.
    void prepareGlyphs(const Renderer& renderer);

protected:
    /// Upright text starts on a whole pixel.
    bool snapsToPixels() const override { return true; }
    void draw(Renderer& renderer, const Transform& world) override;
    /// Glyphs and outlines may stand out of the text's box.
    Rect drawnArea(const Rect& children) const override;

private:
    /// Consecutive glyphs from one page of the atlas.
    struct GlyphRun {
        Ref<Texture> page;
        std::vector<Quad> quads;
        /// Of glyphs in their own colours.
        bool coloured = false;
    };

    template <class T>
    void change(T& setting, T value);
    template <class T>
    void restyle(T& setting, T value);
    void layOut();
    /// For the pass's scale, unless they were placed for it already.
    void placeGlyphsFor(const Renderer& renderer);
    std::vector<GlyphRun> placeGlyphs(float outlineWidth) const;

    std::string text_;
    std::string firstText_;
    std::vector<TextLine> lines_;
    std::vector<GlyphRun> fill_;
    std::vector<GlyphRun> outline_;
    Size dimensions_;
    float fontSize_;
    float fittedFontSize_ = 0;
    float maxWidth_ = 0;
    size_t maxLines_ = 1;
    float outlineWidth_ = 0;
    /// The pixel scale that the quads were made for; 0 when they are stale.
    float quadScale_ = 0;
    /// The surface's pixels to a unit that quadScale_ was chosen for.
    float quadsForPixels_ = 0;
    /// The world transform of the last draw and the pixel scale, and where that put the glyphs.
    struct Placement {
        Transform world;
        float pixelScale = 0;
        Transform placed;
    };
    std::optional<Placement> placement_;
    TextAlign alignment_ = TextAlign::left;
    VerticalAlign verticalAlignment_ = VerticalAlign::top;
    Color outlineColor_;
    bool bold_ = false;
};

}  // namespace engine
