#include "engine/nodes/NinePatch.h"

#include <tuple>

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

Node::OpaqueParts NinePatch::opaqueParts() const {
    const SpriteFrame* frame = getFrame();
    const Size size = getContentSize();
    if (!frame || frame->getSize().empty() || size.empty()) return {};
    const Insets insets = getInsets();
    const Rect picture = frame->getRect();
    // In the picture's pixels, from its top left.
    const Rect middle{
        picture.origin + Point{insets.left, insets.top},
        {picture.size.width - insets.left - insets.right, picture.size.height - insets.top - insets.bottom}};
    if (middle.size.width <= 0 || middle.size.height <= 0 || !isOpaqueIn(middle)) return {};
    // A board's frame is opaque but for its rim and its rounded corners: the middle column reaches as far
    // up and down into it as it stays opaque, then across into the corners as far as it still does; the
    // middle row the other way round. By whole pixels of the picture, as far as its texture knows them
    // opaque.
    enum Side { left, right, top, bottom };
    const auto grown = [](Rect rect, Side side, float by) {
        if (side == left || side == top) (side == left ? rect.origin.x : rect.origin.y) -= by;
        (side == left || side == right ? rect.size.width : rect.size.height) += by;
        return rect;
    };
    const auto reach = [&](const Rect& rect, Side side) {
        const float room = side == left    ? rect.left() - picture.left()
                           : side == right ? picture.right() - rect.right()
                           : side == top   ? rect.bottom() - picture.bottom()
                                           : picture.top() - rect.top();
        // A part of an opaque part is opaque: the widest one is found by halving.
        int low = 0, high = static_cast<int>(room);
        while (low < high) {
            const int by = (low + high + 1) / 2;
            if (isOpaqueIn(grown(rect, side, float(by))))
                low = by;
            else
                high = by - 1;
        }
        return grown(rect, side, float(low));
    };
    // Less half a pixel on each side: a picture drawn scaled blends each pixel with its neighbours there.
    const auto spread = [&](Rect rect, Side first, Side second) {
        rect = reach(reach(rect, first), Side(first + 1));
        rect = reach(reach(rect, second), Side(second + 1));
        return Rect{rect.origin + Point{0.5f, 0.5f}, {rect.size.width - 1, rect.size.height - 1}};
    };
    // Where a part of the picture lies on the node, as makePatches places the pieces.
    const Axis across{size.width, picture.size.width, insets.left, insets.right, isFlippedX()};
    const Axis up{size.height, picture.size.height, insets.bottom, insets.top, isFlippedY()};
    const std::array<Band, 3> columns = across.bands(0, 1);
    const std::array<Band, 3> rows = up.bands(0, 1);
    const auto place = [](const std::array<Band, 3>& bands, float share) {
        for (const Band& band : bands) {
            if (band.empty() || share > band.pictureEnd) continue;
            return band.begin + (share - band.pictureBegin) / (band.pictureEnd - band.pictureBegin) *
                                    (band.end - band.begin);
        }
        return bands[2].end;
    };
    const auto onNode = [&](const Rect& part) {
        float x0 = (part.left() - picture.left()) / picture.size.width;
        float x1 = (part.right() - picture.left()) / picture.size.width;
        // The picture's rows go down, the node's up.
        float y0 = 1 - (part.top() - picture.bottom()) / picture.size.height;
        float y1 = 1 - (part.bottom() - picture.bottom()) / picture.size.height;
        if (isFlippedX()) std::tie(x0, x1) = std::pair{1 - x1, 1 - x0};
        if (isFlippedY()) std::tie(y0, y1) = std::pair{1 - y1, 1 - y0};
        const Point low{place(columns, x0), place(rows, y0)};
        return Rect{low, {place(columns, x1) - low.x, place(rows, y1) - low.y}};
    };
    return {onNode(spread(middle, top, left)), onNode(spread(middle, left, top))};
}

}  // namespace engine
