/*
 * Sets up a control that takes touches from the start, and draws it as one quad over its content
 * size.
 */
#include "engine/layout/Shield.h"

#include "engine/render/Renderer.h"

namespace engine {

Shield::Shield() {
    setColor(colors::black);
    setOpacity(0);
    setZoomsOnPress(false);
    setTouchEnabled(true);
}

void Shield::draw(Renderer& renderer, const Transform& world) {
    renderer.drawQuad(nullptr, world, {{}, getContentSize()}, {}, {getColor(), getOpacity()});
}

}  // namespace engine
