// A layer filled with its colour.
#pragma once

#include "engine/scene/Layer.h"

namespace engine {

class ColorLayer : public Layer {
public:
    ColorLayer() = default;
    /// As large as the window unless given a size.
    explicit ColorLayer(Color color, uint8_t opacity = 255, std::optional<Size> size = {});

protected:
    void draw(Renderer& renderer, const Transform& world) override;
};

}  // namespace engine
