/*
 * Draws one quad in the layer's colour, over its own size or the whole window, and reports that
 * area as opaque only at full opacity.
 */
#include "engine/nodes/ColorLayer.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace engine {

ColorLayer::ColorLayer(Color color, uint8_t opacity, std::optional<Size> size) {
    setColor(color);
    setOpacity(opacity);
    if (size) setContentSize(*size);
}

void ColorLayer::draw(Renderer& renderer, const Transform& world) {
    const Rect own{{}, getContentSize()};
    // The inverse brings the window's rectangle into the layer's space, so that drawing with world
    // lands it on the screen again.
    const Rect drawn = coversScreen_ ? world.inverse()(Rect{{}, windowSize()}) : own;
    renderer.drawQuad(nullptr, world, drawn, {}, {getColor(), getOpacity()});
}

Node::OpaqueParts ColorLayer::opaqueParts() const {
    if (getOpacity() < 255) return {};
    return {coversScreen_ ? everywhere : Rect{{}, getContentSize()}};
}

}  // namespace engine
