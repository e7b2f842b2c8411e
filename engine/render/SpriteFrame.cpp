#include "engine/render/SpriteFrame.h"

namespace engine {

SpriteFrame::SpriteFrame(Ref<Texture> texture, Rect rect, std::string name, std::optional<Insets> insets)
    : texture_(std::move(texture)), rect_(rect), name_(std::move(name)), insets_(insets) {
    const Size whole = texture_->getSize();
    if (whole.empty()) return;
    texels_ = {rect.origin.x / whole.width, rect.origin.y / whole.height,
               (rect.origin.x + rect.size.width) / whole.width,
               (rect.origin.y + rect.size.height) / whole.height};
}

SpriteFrame::SpriteFrame(const Ref<Texture>& texture, std::string name)
    : SpriteFrame(texture, {{}, texture->getSize()}, std::move(name)) {}

Point SpriteFrame::texelAt(Point fraction) const {
    return {texels_.left + (texels_.right - texels_.left) * fraction.x,
            texels_.bottom + (texels_.top - texels_.bottom) * fraction.y};
}

TexelBox SpriteFrame::texelsBetween(Point low, Point high) const {
    const Point bottomLeft = texelAt(low);
    const Point topRight = texelAt(high);
    return {bottomLeft.x, topRight.y, topRight.x, bottomLeft.y};
}

}  // namespace engine
