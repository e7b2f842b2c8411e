/*
 * Binds a size, a background and a list of nodes into closures that paint on demand, one for the
 * sprite's texture and one for a readable image. Both share the same drawing function, so the two
 * pictures have the same content.
 */
#include "engine/nodes/RenderTarget.h"

#include "engine/scene/Director.h"

namespace engine {
namespace {

/// A target's pixels for its size in units.
Size pixelSize(Size units) {
    // Rounds down to whole pixels within 1 and the largest image side: 100.7 gives 100, and 0.3
    // gives 1.
    const auto side = [](float length) { return std::clamp(std::floor(length), 1.f, float(Image::maxSide)); };
    return {side(units.width), side(units.height)};
}

}  // namespace

RenderTarget::RenderTarget() : RenderTarget(windowSize()) {}

RenderTarget::RenderTarget(Size size) {
    setContentSize(size);
}

void RenderTarget::render(Pixel background, std::vector<Ref<Node>> nodes) {
    const Size size = pixelSize(getContentSize());
    const auto draw = [nodes = std::move(nodes)](Renderer& offscreen) {
        for (const Ref<Node>& node : nodes) {
            if (node) node->visit(offscreen, {});
        }
    };
    source_ = [=] { return renderer().capture(size, background, draw); };
    setTexture(Texture::painted(size, [=] { return renderer().paint(size, background, draw); }));
}

void RenderTarget::reserve(Size size) {
    renderer().reserveTarget(pixelSize(size));
}

Image RenderTarget::toImage() const {
    return source_ ? source_().value_or(Image()) : Image();
}

}  // namespace engine
