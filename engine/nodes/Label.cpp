#include "engine/nodes/Label.h"

#include "engine/render/GlyphAtlas.h"

namespace engine {
namespace {

constexpr float maxOutlineWidth = 16;

/// Glyphs are rasterised for the surface, in steps, so that resizing a window does not flood the atlas.
float glyphScale(float pixelScale) {
    constexpr float step = 0.25f;
    return std::clamp(std::round(pixelScale / step) * step, 1.f, 3.f);
}

/// Upright text that starts on a whole pixel stays sharp.
Transform onPixelGrid(Transform world, float pixelScale) {
    if (world.b != 0 || world.c != 0) return world;
    world.tx = std::round(world.tx * pixelScale) / pixelScale;
    world.ty = std::round(world.ty * pixelScale) / pixelScale;
    return world;
}

}  // namespace

Label::Label(std::string_view text, float fontSize)
    : text_(text), firstText_(text), fontSize_(Font::usableSize(fontSize)) {
    setAnchor({0.5f, 0.5f});
    layOut();
}

template <class T>
void Label::change(T& setting, T value) {
    if (setting == value) return;
    setting = std::move(value);
    layOut();
    markChanged();
}

void Label::setText(std::string_view text) {
    if (text != text_) change(text_, std::string(text));
}

void Label::setFontSize(float size) {
    change(fontSize_, Font::usableSize(size));
}

// The weight, the outline and the alignment change how the glyphs look and where they sit, but neither the
// lines nor the size, so the text is not measured again for them.
template <class T>
void Label::restyle(T& setting, T value) {
    if (setting == value) return;
    setting = std::move(value);
    quadScale_ = 0;
    markChanged();
}

void Label::setBold(bool bold) {
    restyle(bold_, bold);
}

void Label::setOutline(Color color, float width) {
    if (std::exchange(outlineColor_, color) != color) markChanged();
    restyle(outlineWidth_, std::min(width, maxOutlineWidth));
}

void Label::setAlignment(TextAlign alignment) {
    restyle(alignment_, alignment);
}

void Label::setVerticalAlignment(VerticalAlign alignment) {
    restyle(verticalAlignment_, alignment);
}

void Label::setDimensions(Size dimensions) {
    change(dimensions_, dimensions);
}

void Label::setMaxWidth(float width) {
    change(maxWidth_, width);
}

void Label::setMaxLines(size_t lines) {
    change(maxLines_, std::max<size_t>(lines, 1));
}

void Label::layOut() {
    // The largest of the sizes a point apart, down from the font's, whose lines are no wider than the most
    // allowed, or the first below 2. No text grows narrower at a larger size, so the sizes are halved rather
    // than tried one by one, and each try stops where a line passes the width: a long text that fits
    // nowhere is measured whole once, when its lines are made.
    const auto sizeAfter = [this](int steps) { return fontSize_ - float(steps); };
    const auto largestFitting = [&](auto fits) {
        if (maxWidth_ <= 0 || fits(fontSize_)) return fontSize_;
        int tooLarge = 0;
        int steps = 1;
        while (sizeAfter(steps) >= 2) ++steps;
        while (steps - tooLarge > 1) {
            const int middle = tooLarge + (steps - tooLarge) / 2;
            (fits(sizeAfter(middle)) ? steps : tooLarge) = middle;
        }
        return sizeAfter(steps);
    };
    const std::u32string characters = maxWidth_ > 0 ? decodeUtf8(text_) : std::u32string();
    fittedFontSize_ =
        largestFitting([&](float size) { return size < 2 || fitsWidth(characters, size, maxWidth_); });
    // A text a little too wide reads better a little smaller on its line than broken; one much too wide
    // takes more lines at a larger size. A line that a word alone fills is cut, so no line passes the
    // width: only their count tells.
    constexpr float leastShrinking = 0.8f;
    const bool wrapsToFit = maxWidth_ > 0 && maxLines_ > 1 && fittedFontSize_ < fontSize_ * leastShrinking;
    if (wrapsToFit) {
        fittedFontSize_ = largestFitting([&](float size) {
            return size < 2 || breakLines(text_, size, maxWidth_, maxLines_ + 1).size() <= maxLines_;
        });
    }
    // A line's glyphs are shorter than the line, so the last one may overhang a little.
    const size_t room = size_t(std::max(1.f, dimensions_.height / Font::lineHeight(fittedFontSize_) + 0.2f));
    // Lines below the height are made only where the label's width is its own, not its widest line's.
    const bool boxed = dimensions_.width > 0 && dimensions_.height > 0;
    const float wrapWidth = wrapsToFit ? maxWidth_ : maxWidth_ > 0 ? 0 : dimensions_.width;
    lines_ = breakLines(text_, fittedFontSize_, wrapWidth, wrapsToFit ? maxLines_ : boxed ? room : SIZE_MAX);
    Size size = measureLines(lines_, fittedFontSize_);
    if (dimensions_.width > 0) size.width = dimensions_.width;
    if (dimensions_.height > 0) {
        size.height = dimensions_.height;
        if (room < lines_.size()) lines_.resize(room);
    }
    quadScale_ = 0;
    setContentSize(size);
}

std::vector<Label::GlyphRun> Label::placeGlyphs(float outlineWidth) const {
    const GlyphStyle style{int(std::lround(fittedFontSize_ * quadScale_)), outlineWidth * quadScale_, bold_};
    const float toUnits = 1 / quadScale_;
    const auto onGrid = [&](float units) { return std::round(units * quadScale_) * toUnits; };
    const Size size = getContentSize();
    const float spareHeight = size.height - measureLines(lines_, fittedFontSize_).height;
    float baseline =
        size.height - spareHeight * leadingShare(verticalAlignment_) - Font::ascent(fittedFontSize_);

    std::vector<GlyphRun> runs;
    for (const TextLine& line : lines_) {
        float pen = (size.width - line.width) * leadingShare(alignment_);
        for (char32_t character : line.characters) {
            if (const Glyph& glyph = glyphAtlas().find(character, style); glyph.page) {
                if (runs.empty() || runs.back().page != glyph.page || runs.back().coloured != glyph.coloured)
                    runs.push_back({glyph.page, {}, glyph.coloured});
                const Point corner = Point{onGrid(pen), onGrid(baseline)} + glyph.rect.origin * toUnits;
                runs.back().quads.push_back({{corner, glyph.rect.size * toUnits}, glyph.texels});
            }
            pen += font().advance(character, fittedFontSize_);
        }
        baseline -= Font::lineHeight(fittedFontSize_);
    }
    return runs;
}

void Label::placeGlyphsFor(const Renderer& renderer) {
    const float pixels = renderer.pixelScale();
    if (quadScale_ != 0 && pixels == quadsForPixels_) return;
    quadsForPixels_ = pixels;
    const float scale = glyphScale(pixels);
    if (scale == quadScale_) return;
    quadScale_ = scale;
    fill_ = placeGlyphs(0);
    outline_ = outlineWidth_ > 0 ? placeGlyphs(outlineWidth_) : std::vector<GlyphRun>();
}

void Label::prepareGlyphs(const Renderer& renderer) {
    placeGlyphsFor(renderer);
    for (const std::vector<GlyphRun>* runs : {&outline_, &fill_}) {
        for (const GlyphRun& run : *runs) renderer.prepare(*run.page);
    }
}

Rect Label::drawnArea(const Rect& children) const {
    const float margin = fittedFontSize_ + maxOutlineWidth;
    const Size size = getContentSize();
    return children.united({{-margin, -margin}, {size.width + 2 * margin, size.height + 2 * margin}});
}

void Label::draw(Renderer& renderer, const Transform& world) {
    if (!renderer.isDrawing()) return;
    placeGlyphsFor(renderer);
    const float pixels = renderer.pixelScale();
    if (!placement_ || placement_->world != world || placement_->pixelScale != pixels)
        placement_ = Placement{world, pixels, onPixelGrid(world, pixels)};
    const Transform& placed = placement_->placed;
    for (const auto& [page, quads, coloured] : outline_)
        renderer.drawQuads(page, placed, quads, {outlineColor_, getOpacity()});
    for (const auto& [page, quads, coloured] : fill_)
        renderer.drawQuads(page, placed, quads, {coloured ? colors::white : getColor(), getOpacity()});
}

}  // namespace engine
