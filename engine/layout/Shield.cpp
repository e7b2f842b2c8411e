#include "engine/layout/Shield.h"

#include "engine/render/Renderer.h"

namespace engine {
namespace {

constexpr uint8_t usualDimming = 150;

}  // namespace

Shield::Shield() {
    setColor(colors::black);
    setOpacity(usualDimming);
    setZoomsOnPress(false);
    setTouchEnabled(true);
}

void Shield::draw(Renderer& renderer, const Transform& world) {
    renderer.drawQuad(nullptr, world, {{}, getContentSize()}, {}, {getColor(), getOpacity()});
}

}  // namespace engine
