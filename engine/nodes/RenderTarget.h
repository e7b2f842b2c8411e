// A sprite whose picture is painted from other nodes. Its frame can be given to any sprite; it is upright.
#pragma once

#include "engine/nodes/Sprite.h"

namespace engine {

class RenderTarget : public Sprite {
public:
    /// As large as the window.
    RenderTarget();
    explicit RenderTarget(Size size);

    /// Makes a new frame: the background with the nodes over it, each with its own blend. The nodes are
    /// kept, and are drawn when the picture is first needed and again after a lost context, so none of
    /// them may contain a sprite that shows it.
    void render(Pixel background, std::vector<Ref<Node>> nodes);

    /// Makes the device ready for a target of that size, while a scene loads, so that the first frame
    /// that paints one does not pay for it.
    static void reserve(Size size);

    /// Empty before render, and without a back end.
    Image toImage() const;
    bool savePng(const std::string& path) const { return toImage().savePng(path); }

private:
    Texture::Source source_;
};

}  // namespace engine
