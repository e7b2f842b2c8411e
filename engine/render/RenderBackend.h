// All that the renderer needs of a graphics device.
#pragma once

#include <memory>
#include <span>

#include "engine/render/Image.h"

namespace engine {

using TextureId = uint32_t;

struct Vertex {
    static constexpr uint8_t untextured = 255;

    Point position;
    /// A fraction of the texture, from its top left.
    Point texel;
    /// Premultiplied.
    Pixel color;
    /// Which of the batch's textures it shows.
    uint8_t slot = untextured;
};

/// One draw call.
struct Batch {
    /// Every OpenGL ES 2 device has this many texture units.
    static constexpr size_t maxTextures = 8;
    static constexpr size_t maxQuads = 4096;

    /// Four to a quad, in order around it.
    std::span<const Vertex> vertices;
    std::span<const TextureId> textures;
    /// In pixels from the bottom left of the target.
    Rect scissor;
    /// The quads take away from what is beneath them instead of covering it.
    bool erases = false;
};

struct Pass {
    /// The target, in pixels.
    Size surface;
    /// The pixels on which the world from (0, 0) to `design` is shown.
    Rect viewport;
    Size design;
    Pixel background;
    bool offscreen = false;
    /// The target keeps what it shows, and only what clear() clears is drawn over.
    bool keepsPixels = false;
};

class RenderBackend {
public:
    virtual ~RenderBackend() = default;

    virtual TextureId createTexture(const Image& image) = 0;
    /// For a picture that is white wherever it is not clear, such as a page of plain glyphs, which the
    /// device may then hold in fewer bytes. It samples as createTexture's would, and so do its updates.
    virtual TextureId createWhiteTexture(const Image& image) { return createTexture(image); }
    /// Draws the pixels over the texture's own from (left, top).
    virtual void updateTexture(TextureId texture, const Image& pixels, int left, int top) = 0;
    virtual void deleteTexture(TextureId texture) = 0;

    /// An offscreen pass may lie inside another pass, which goes on after it.
    virtual void beginPass(const Pass& pass) = 0;
    virtual void draw(const Batch& batch) = 0;
    /// Fills that part of the target, in pixels from its bottom left, with the pass's background.
    virtual void clear(Rect area) = 0;
    virtual void endPass() = 0;
    /// Ends an offscreen pass and keeps what it drew as a texture, which stays on the device. 0 when the
    /// pass is not offscreen.
    virtual TextureId keepTarget() = 0;
    /// Makes ready an offscreen target of that size for the next pass that asks for one, so that pass
    /// does not pay for making it. Targets that nothing uses are kept the same way, a few at a time.
    virtual void reserveTarget(Size /*size*/) {}
    /// Frees the targets kept for later passes.
    virtual void dropSpareTargets() {}
    /// Readies, while the game loads, the kinds of drawing that a driver builds anew the first time each
    /// is used, without changing a pixel, so that the first frames that use them do not pay for it.
    virtual void warmUp() {}
    /// How many kinds of drawing the device has been asked for so far, the warm ones included: a number
    /// that grows when a draw is the first of its kind.
    virtual size_t kindsDrawn() const { return 0; }
    /// The target of the current pass or, between passes, the screen.
    virtual Image readPixels() = 0;
    /// That part of the screen, between passes, in whole pixels from its bottom left.
    virtual Image readArea(Rect area) = 0;
};

/// Draws through the OpenGL ES 2 context that is current on this thread. What it allocates there ends
/// with the context, so it may outlive it.
std::shared_ptr<RenderBackend> makeGlBackend();

}  // namespace engine
