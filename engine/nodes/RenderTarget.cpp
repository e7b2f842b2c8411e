#include "engine/nodes/RenderTarget.h"

#include "engine/scene/Director.h"

namespace engine {

RenderTarget::RenderTarget() : RenderTarget(windowSize()) {}

RenderTarget::RenderTarget(Size size) {
    setContentSize(size);
}

void RenderTarget::render(Pixel background, std::vector<Ref<Node>> nodes) {
    const auto side = [](float units) { return std::clamp(std::floor(units), 1.f, float(Image::maxSide)); };
    const Size size{side(getContentSize().width), side(getContentSize().height)};
    const auto draw = [nodes = std::move(nodes)](Renderer& offscreen) {
        for (const Ref<Node>& node : nodes) {
            if (node) node->visit(offscreen, {});
        }
    };
    source_ = [=] { return renderer().capture(size, background, draw); };
    setTexture(Texture::painted(size, [=] { return renderer().paint(size, background, draw); }));
}

Image RenderTarget::toImage() const {
    return source_ ? source_().value_or(Image()) : Image();
}

}  // namespace engine
