// A layer filled with its colour.
#pragma once

#include "engine/scene/Layer.h"

namespace engine {

class ColorLayer : public Layer {
public:
    ColorLayer() = default;
    /// As large as the window unless given a size.
    explicit ColorLayer(Color color, uint8_t opacity = 255, std::optional<Size> size = {});

    /// Fills the whole screen wherever it stands, whatever its size: a pop-up's shade, whose window may
    /// stand off the screen's origin, above a bar or beside a margin, and must still dim all of it.
    void setCoversScreen(bool covers) { coversScreen_ = covers; }
    bool coversScreen() const { return coversScreen_; }

protected:
    void draw(Renderer& renderer, const Transform& world) override;
    OpaqueParts opaqueParts() const override;

private:
    bool coversScreen_ = false;
};

}  // namespace engine
