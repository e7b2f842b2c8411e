// Gathers the quads of a frame into as few draw calls as their order allows.
#pragma once

#include <array>
#include <functional>

#include "engine/render/RenderBackend.h"
#include "engine/render/Texture.h"

namespace engine {

enum class Blend {
    normal,
    additive,
    /// Cuts the picture's shape out of what was drawn before; for render targets.
    erase,
};

struct Paint {
    Color color;
    uint8_t opacity = 255;
    Blend blend = Blend::normal;
};

/// The edges of a part of a texture, as fractions from its top left. Swapping two flips it.
struct TexelBox {
    float left = 0;
    float top = 0;
    float right = 1;
    float bottom = 1;

    constexpr bool operator==(const TexelBox&) const = default;
};

struct Quad {
    Rect rect;
    TexelBox texels;
};

struct Corner {
    Point position;
    Point texel;
};

class Renderer {
public:
    /// Without a back end, frames are visited but nothing is decoded, rasterised or drawn. After a lost
    /// context, set a new one: each texture is rebuilt when it is next drawn.
    void setBackend(std::shared_ptr<RenderBackend> backend) { backend_ = std::move(backend); }
    bool hasBackend() const { return backend_ != nullptr; }
    /// Switches drawing off and on between frames, keeping the back end and its textures.
    void setDrawing(bool drawing) { drawing_ = drawing; }
    bool isDrawing() const { return drawing_ && backend_; }

    /// `viewport` is where the design area lies on the surface, in pixels from the bottom left.
    void beginFrame(Size surface, Rect viewport, Size design);
    void endFrame();
    /// Of the last frame.
    int drawCallCount() const { return drawCalls_; }
    /// Surface pixels to a design unit.
    float pixelScale() const { return pixelScale_; }

    /// Clips nest.
    void pushClip(Rect world);
    void popClip();
    /// Where the clips let drawing show, in world coordinates; null without a clip.
    const Rect* getClipArea() const { return clipAreas_.empty() ? nullptr : &clipAreas_.back(); }

    /// Without a texture, the shape is filled with the paint.
    void drawQuad(Texture* texture, const Transform& world, const Rect& local, const TexelBox& texels,
                  Paint paint) {
        drawQuads(texture, world, std::array{Quad{local, texels}}, paint);
    }
    void drawQuads(Texture* texture, const Transform& world, std::span<const Quad> quads, Paint paint);
    void drawTriangle(Texture* texture, const Transform& world, const std::array<Corner, 3>& corners,
                      Paint paint);

    /// Puts the texture on the device now rather than in the first frame that shows it, as a loading
    /// screen does. Nothing without a back end or while drawing is off.
    void prepare(Texture& texture) const {
        if (isDrawing()) texture.upload(backend_);
    }

    /// See RenderBackend: a target made ready now, while loading, and the targets kept dropped.
    void reserveTarget(Size size) const {
        if (isDrawing()) backend_->reserveTarget(size);
    }
    void dropSpareTargets() const {
        if (backend_) backend_->dropSpareTargets();
    }
    /// See RenderBackend. Nothing without a back end or while drawing is off.
    void warmUp() const {
        if (isDrawing()) backend_->warmUp();
    }
    size_t kindsDrawn() const { return backend_ ? backend_->kindsDrawn() : 0; }

    /// The last frame drawn; ask before the buffers are swapped. Empty without a back end.
    Image readPixels() const;
    /// Draws into a picture instead of the screen, at any time. Empty without a back end.
    Image capture(Size size, Pixel background, const std::function<void(Renderer&)>& draw) const;
    /// The same into a texture that stays on the device, which is far cheaper than reading the pixels
    /// back. 0 without a back end.
    TextureId paint(Size size, Pixel background, const std::function<void(Renderer&)>& draw) const;

private:
    struct QuadSpace {
        Vertex* vertices;
        uint8_t slot;
    };

    void begin(const Pass& pass);
    /// `count` is at most a batch's worth.
    QuadSpace appendQuads(size_t count, Texture* texture, Blend blend);
    uint8_t slotFor(Texture* texture);
    void flush();

    std::shared_ptr<RenderBackend> backend_;
    Pass pass_;
    std::vector<Vertex> vertices_;
    size_t vertexCount_ = 0;
    std::array<Ref<Texture>, Batch::maxTextures> textures_;
    size_t textureCount_ = 0;
    /// In pixels; the first is the viewport.
    std::vector<Rect> scissors_;
    /// The same without the viewport, in world coordinates.
    std::vector<Rect> clipAreas_;
    int drawCalls_ = 0;
    /// Of the pass, kept since every label asks for it in every frame.
    float pixelScale_ = 1;
    bool erasing_ = false;
    bool drawing_ = true;
    bool inPass_ = false;
};

Renderer& renderer();

}  // namespace engine
