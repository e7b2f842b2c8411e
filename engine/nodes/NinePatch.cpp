#include "engine/nodes/NinePatch.h"

#include "engine/render/Pictures.h"

namespace engine {
namespace {

/// A column or a row of patches: where it lies on the node, and which fractions of the picture it shows.
struct Band {
    float begin = 0;
    float end = 0;
    float pictureBegin = 0;
    float pictureEnd = 0;

    bool empty() const { return end <= begin; }

    Band cutTo(float low, float high) const {
        if (empty() || (low <= begin && high >= end)) return *this;
        const float from = std::max(begin, low);
        const float to = std::min(end, high);
        const float slope = (pictureEnd - pictureBegin) / (end - begin);
        return {from, to, pictureBegin + (from - begin) * slope, pictureBegin + (to - begin) * slope};
    }
};

struct Axis {
    float length;
    float pictureLength;
    float firstBorder;
    float lastBorder;
    bool flipped;

    /// Between two fractions of the length. Borders that do not fit shrink alike.
    std::array<Band, 3> bands(float low, float high) const {
        const float first = flipped ? lastBorder : firstBorder;
        const float last = flipped ? firstBorder : lastBorder;
        const float fit = first + last > length ? length / (first + last) : 1;
        const std::array edges{0.f, first * fit, length - last * fit, length};
        const std::array picture{0.f, first / pictureLength, 1 - last / pictureLength, 1.f};
        const auto band = [&](size_t i) {
            return Band{edges[i], edges[i + 1], picture[i], picture[i + 1]}.cutTo(low * length,
                                                                                  high * length);
        };
        return {band(0), band(1), band(2)};
    }
};

}  // namespace

Ref<NinePatch> NinePatch::create(std::string_view picture, std::optional<Size> size) {
    SpriteFrame* frame = findPicture(picture);
    if (!frame) return nullptr;
    Ref<NinePatch> patch = make<NinePatch>(frame);
    if (size) patch->setContentSize(*size);
    return patch;
}

void NinePatch::setFrame(Ref<SpriteFrame> frame) {
    const Size size = getContentSize();
    Sprite::setFrame(std::move(frame));
    if (size != Size()) setContentSize(size);
}

Insets NinePatch::getInsets() const {
    if (insets_ || !getFrame()) return insets_.value_or(Insets());
    const Size third = getFrame()->getSize() * (1 / 3.f);
    return getFrame()->getInsets().value_or(Insets{third.width, third.height, third.width, third.height});
}

void NinePatch::drawPart(Renderer& renderer, const Transform& world, Point low, Point high,
                         Paint paint) const {
    const SpriteFrame* frame = getFrame();
    const Size size = getContentSize();
    if (!renderer.isDrawing() || !frame || frame->getSize().empty() || size.empty()) return;
    const PatchKey key{frame->texels(), frame->getSize(), size, getInsets(), low, high,
                       isFlippedX(),    isFlippedY()};
    if (patchesFor_ != key) {
        makePatches(key);
        patchesFor_ = key;
    }
    renderer.drawQuads(frame->getTexture(), world, std::span(patches_).first(patchCount_), paint);
}

void NinePatch::makePatches(const PatchKey& key) const {
    const SpriteFrame* frame = getFrame();
    const Insets& insets = key.insets;
    const Axis across{key.size.width, key.picture.width, insets.left, insets.right, key.flippedX};
    const Axis up{key.size.height, key.picture.height, insets.bottom, insets.top, key.flippedY};
    const std::array<Band, 3> columns = across.bands(key.low.x, key.high.x);
    patchCount_ = 0;
    for (const Band& row : up.bands(key.low.y, key.high.y)) {
        for (const Band& column : columns) {
            if (row.empty() || column.empty()) continue;
            patches_[patchCount_++] = {
                {{column.begin, row.begin}, {column.end - column.begin, row.end - row.begin}},
                frame->texelsBetween(flipped({column.pictureBegin, row.pictureBegin}),
                                     flipped({column.pictureEnd, row.pictureEnd}))};
        }
    }
}

Rect NinePatch::opaqueArea() const {
    const SpriteFrame* frame = getFrame();
    const Size size = getContentSize();
    if (!frame || frame->getSize().empty() || size.empty()) return {};
    const Insets insets = getInsets();
    const Rect picture = frame->getRect();
    const Rect middle{
        picture.origin + Point{insets.left, insets.top},
        {picture.size.width - insets.left - insets.right, picture.size.height - insets.top - insets.bottom}};
    if (middle.size.width <= 0 || middle.size.height <= 0 || !isOpaqueIn(middle)) return {};
    // How much of each side piece beside the middle, from the middle out, is opaque too: a board's frame
    // is, but for its rounded or shaded outer edge.
    const auto opaqueShare = [&](float border, bool right) {
        for (const float share : {1.f, 0.75f, 0.5f, 0.25f}) {
            const float width = border * share;
            const Rect strip{{right ? middle.right() : middle.left() - width, middle.bottom()},
                             {width, middle.size.height}};
            if (width > 0 && isOpaqueIn(strip)) return share;
        }
        return 0.f;
    };
    const float leftShare = opaqueShare(insets.left, false);
    const float rightShare = opaqueShare(insets.right, true);
    // Where the middle row lies, as makePatches places it, with those parts of its side pieces.
    const Axis across{size.width, picture.size.width, insets.left, insets.right, isFlippedX()};
    const Axis up{size.height, picture.size.height, insets.bottom, insets.top, isFlippedY()};
    const std::array<Band, 3> columns = across.bands(0, 1);
    const Band row = up.bands(0, 1)[1];
    if (columns[1].empty() || row.empty()) return {};
    const float left =
        columns[0].end - (isFlippedX() ? rightShare : leftShare) * (columns[0].end - columns[0].begin);
    const float right =
        columns[2].begin + (isFlippedX() ? leftShare : rightShare) * (columns[2].end - columns[2].begin);
    return {{left, row.begin}, {right - left, row.end - row.begin}};
}

}  // namespace engine
