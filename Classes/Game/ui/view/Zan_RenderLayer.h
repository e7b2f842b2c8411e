// A dark cover over the whole screen, with a hole in the shape of a picture.
#pragma once

#include "Common/Engine.h"
#include "engine/nodes/Sprite.h"

/// Cuts its picture's shape out of the render target that it is drawn into.
class Zan_RenderSprite : public Sprite {
public:
    explicit Zan_RenderSprite(std::string_view picture);
};

struct Zan_RenderLayer {
    /// Gives the sprite the cover as its picture. The position is the hole's middle on the screen.
    static void setFileAndPos(Sprite& cover, std::string_view picture, Point position, float scale);
};
