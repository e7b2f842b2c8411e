/*
 * Places a frame's picture in the content rectangle and sends it to the renderer as one quad. The
 * ways to change the picture all end in setFrame(), which adapts the size and marks the node
 * changed; pictureRect() then decides where the picture lies, and drawPart() cuts the wanted
 * portion out of it.
 */
#include "engine/nodes/Sprite.h"

#include "engine/nodes/Label.h"
#include "engine/render/Pictures.h"
#include "engine/render/Renderer.h"

namespace engine {

Sprite::Sprite(Ref<SpriteFrame> frame) {
    setAnchor({0.5f, 0.5f});
    Sprite::setFrame(std::move(frame));
}

Ref<Sprite> Sprite::create(std::string_view picture) {
    SpriteFrame* frame = findPicture(picture);
    return frame ? make<Sprite>(frame) : nullptr;
}

void Sprite::setFrame(Ref<SpriteFrame> frame) {
    frame_ = std::move(frame);
    if (frame_ && !fit_) setContentSize(frame_->getSize());
    markChanged();
}

bool Sprite::setPicture(std::string_view picture) {
    SpriteFrame* frame = findPicture(picture);
    if (frame) setFrame(frame);
    return frame != nullptr;
}

void Sprite::setTexture(const Ref<Texture>& texture) {
    setFrame(texture ? make<SpriteFrame>(texture) : nullptr);
}

void Sprite::setTextureRect(Rect rect) {
    // Makes a new frame instead of altering the old one, which other sprites may hold too.
    if (frame_) setFrame(make<SpriteFrame>(frame_->getTexture(), rect, frame_->getName()));
}

void Sprite::setFitBox(Size box, Fit fit) {
    // Once this holds a value, setFrame() no longer takes over the frame's size.
    fit_ = fit;
    setContentSize(box);
}

Rect Sprite::pictureRect() const {
    if (!frame_) return {};
    const Size box = getContentSize();
    // An empty frame would divide by zero below.
    if (fit_ != Fit::inside || frame_->getSize().empty()) return {{}, box};
    const Size natural = frame_->getSize();
    // The smaller ratio lets both sides fit: a 200 by 100 picture in a 100 by 100 box is scaled by
    // 0.5 to 100 by 50, and starts at (0, 25).
    const Size fitted = natural * std::min(box.width / natural.width, box.height / natural.height);
    return {box.center() - fitted.center(), fitted};
}

void Sprite::draw(Renderer& renderer, const Transform& world) {
    drawPart(renderer, world, {0, 0}, {1, 1}, paint());
}

bool Sprite::isOpaqueIn(const Rect& texturePart) const {
    const Texture* texture = frame_ ? frame_->getTexture() : nullptr;
    return texture && getOpacity() == 255 && blend_ == Blend::normal && texture->isOpaque(texturePart);
}

Node::OpaqueParts Sprite::opaqueParts() const {
    return {frame_ && isOpaqueIn(frame_->getRect()) ? pictureRect() : Rect{}};
}

void Sprite::drawPart(Renderer& renderer, const Transform& world, Point low, Point high, Paint paint) const {
    if (!frame_) return;
    const auto [origin, size] = pictureRect();
    const Rect part{origin + Point{size.width * low.x, size.height * low.y},
                    {size.width * (high.x - low.x), size.height * (high.y - low.y)}};
    // The place on screen stays the same when flipped; only the texels swap. With a horizontal
    // flip, the part from 0 to 0.25 shows the picture from 1 back to 0.75.
    renderer.drawQuad(frame_->getTexture(), world, part, frame_->texelsBetween(flipped(low), flipped(high)),
                      paint);
}

void preparePictures(Node& root) {
    if (const auto* sprite = dynamic_cast<const Sprite*>(&root); sprite && sprite->getFrame()) {
        if (Texture* texture = sprite->getFrame()->getTexture()) renderer().prepare(*texture);
    }
    if (auto* label = dynamic_cast<Label*>(&root); label && renderer().isDrawing()) {
        label->prepareGlyphs(renderer());
    }
    for (const Ref<Node>& child : root.getChildren()) preparePictures(*child);
}

}  // namespace engine
