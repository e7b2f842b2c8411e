#include "engine/nodes/ColorLayer.h"

#include "engine/render/Renderer.h"

namespace engine {

ColorLayer::ColorLayer(Color color, uint8_t opacity, std::optional<Size> size) {
    setColor(color);
    setOpacity(opacity);
    if (size) setContentSize(*size);
}

void ColorLayer::draw(Renderer& renderer, const Transform& world) {
    renderer.drawQuad(nullptr, world, {{}, getContentSize()}, {}, {getColor(), getOpacity()});
}

}  // namespace engine
