#include "Game/ui/view/Zan_RenderLayer.h"

#include "Game/ui/view/NSGameHelperWidgets.h"
#include "engine/nodes/RenderTarget.h"
#include "engine/render/Renderer.h"

Zan_RenderSprite::Zan_RenderSprite(std::string_view picture)
    : Sprite(NSGameHelper::createSpriteFrame(picture)) {
    setBlend(engine::Blend::erase);
}

void Zan_RenderLayer::setFileAndPos(Sprite& cover, std::string_view picture, Point position, float scale) {
    constexpr engine::Pixel darkness{0, 0, 0, 179};
    const auto hole = make<Zan_RenderSprite>(picture);
    hole->setPosition(position);
    hole->setScale(scale);
    const auto target = make<engine::RenderTarget>();
    target->render(darkness, {hole});
    cover.setFrame(target->getFrame());
    // Painted now, as the frame updates, rather than when the cover is first drawn: the screen's
    // drawing is then not broken off for the cover's, and the cover is finished before it is sampled.
    engine::renderer().prepare(*target->getFrame()->getTexture());
}
