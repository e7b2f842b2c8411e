// A rectangle of a texture: what a sprite shows.
#pragma once

#include "engine/render/Renderer.h"

namespace engine {

/// The borders of a nine-patch, which keep their size while the middle stretches.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    constexpr bool operator==(const Insets&) const = default;
};

class SpriteFrame : public Object {
public:
    /// `rect` is in pixels from the texture's top left.
    SpriteFrame(Ref<Texture> texture, Rect rect, std::string name = {}, std::optional<Insets> insets = {});
    /// The whole texture.
    explicit SpriteFrame(const Ref<Texture>& texture, std::string name = {});

    Texture* getTexture() const { return texture_; }
    Rect getRect() const { return rect_; }
    Size getSize() const { return rect_.size; }
    /// The name in its sheet, or the path of its picture file.
    const std::string& getName() const { return name_; }
    const std::optional<Insets>& getInsets() const { return insets_; }

    const TexelBox& texels() const { return texels_; }
    /// The texel at a fraction of the frame, counted from its bottom left.
    Point texelAt(Point fraction) const {
        return {texels_.left + (texels_.right - texels_.left) * fraction.x,
                texels_.bottom + (texels_.top - texels_.bottom) * fraction.y};
    }
    /// The texels between two such fractions.
    TexelBox texelsBetween(Point low, Point high) const {
        const Point bottomLeft = texelAt(low);
        const Point topRight = texelAt(high);
        return {bottomLeft.x, topRight.y, topRight.x, bottomLeft.y};
    }

private:
    Ref<Texture> texture_;
    Rect rect_;
    TexelBox texels_;
    std::string name_;
    std::optional<Insets> insets_;
};

}  // namespace engine
