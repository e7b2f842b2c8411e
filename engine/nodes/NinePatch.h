// A sprite that stretches to any content size while its corners keep theirs.
#pragma once

#include "engine/nodes/Sprite.h"

namespace engine {

class NinePatch : public Sprite {
public:
    explicit NinePatch(Ref<SpriteFrame> frame = nullptr) : Sprite(std::move(frame)) {}
    /// From a frame name or a picture file; null and an error line when there is no such picture.
    static Ref<NinePatch> create(std::string_view picture, std::optional<Size> size = {});

    /// Keeps the content size, once it has one.
    void setFrame(Ref<SpriteFrame> frame) override;
    /// Those set here, or else the frame's, or else a third of the frame on each side.
    Insets getInsets() const;
    void setInsets(Insets insets) { insets_ = insets; }

    void drawPart(Renderer& renderer, const Transform& world, Point low, Point high,
                  Paint paint) const override;

private:
    std::optional<Insets> insets_;
};

}  // namespace engine
