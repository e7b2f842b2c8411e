/*
 * Converts a frame's pixel rectangle into fractions of its texture once, at construction.
 */
#include "engine/render/SpriteFrame.h"

namespace engine {

SpriteFrame::SpriteFrame(Ref<Texture> texture, Rect rect, std::string name, std::optional<Insets> insets)
    : texture_(std::move(texture)), rect_(rect), name_(std::move(name)), insets_(insets) {
    // Read through the member, since the parameter has been moved from.
    const Size whole = texture_->getSize();
    // Leaves the default box, 0 to 1, instead of dividing by zero.
    if (whole.empty()) return;
    // In a texture 128 wide, x 32 and width 64 give 0.25 to 0.75.
    texels_ = {rect.origin.x / whole.width, rect.origin.y / whole.height,
               (rect.origin.x + rect.size.width) / whole.width,
               (rect.origin.y + rect.size.height) / whole.height};
}

SpriteFrame::SpriteFrame(const Ref<Texture>& texture, std::string name)
    : SpriteFrame(texture, {{}, texture->getSize()}, std::move(name)) {}

}  // namespace engine
