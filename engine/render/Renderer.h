// Gathers the quads of a frame into as few draw calls as their order allows.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "engine/render/Damage.h"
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
    void setBackend(std::shared_ptr<RenderBackend> backend) {
        backend_ = std::move(backend);
        forgetKeptFrame();
    }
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
    const Rect* getClipArea() const;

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
    // A renderer that keeps its frames (the screen's does) holds each frame's quads and batches until the
    // next, so that a frame in which nothing changed draws the same batches again without visiting a
    // node, and one in which a few nodes changed rewrites only their quads in place. The nodes say what
    // changed and where their quads lie; see Node::visitRoot.

    void setKeepsFrames(bool keeps) {
        keepsFrames_ = keeps;
        forgetKeptFrame();
    }
    /// Whether the screen still shows the last frame drawn when the next one begins, as a window whose
    /// buffer is kept across swaps does. A frame that only rewrites a few quads of the kept frame then
    /// draws the screen again only around them, where they were and where they are.
    void setScreenKeepsPixels(bool keeps) {
        screenKeepsPixels_ = keeps;
        forgetKeptFrame();
    }
    /// Whether this frame may be kept: the renderer keeps frames and is in a pass.
    bool keepsFrame() const { return keepsFrames_ && inPass_ && !offscreen_; }
    /// What the kept frame showed, as its drawer calls it, and a number for it that its quads' places
    /// carry; none when there is no kept frame, or it was of another pass.
    struct KeptFrame {
        const void* root = nullptr;
        uint32_t changes = 0;
        uint32_t id = 0;
    };
    const KeptFrame* keptFrame() const;
    /// The kept frame, between frames, if a frame on the screen of that size and design would draw it
    /// again as it stands unless something in it changed: the renderer draws, keeps frames and kept this
    /// one in such a pass.
    const KeptFrame* keptFrameFor(Size surface, Rect viewport, Size design) const;
    /// The number of the frame being kept or drawn again; 0 when there is none.
    uint32_t keptFrameId() const { return kept_ ? kept_->id : 0; }
    /// Begins a new kept frame, which lets go of the last.
    void startKeptFrame(const void* root, uint32_t changes);
    /// The kept frame also holds the changes with that number; it is drawn as it now stands. False when
    /// there is none.
    bool drawKeptFrame(uint32_t changes);
    /// The next frame is drawn anew. After anything that changes how kept quads would look without a node
    /// knowing: a purge of pictures, a new back end.
    void forgetKeptFrame();
    /// The same, between frames, and gives back the memory that the largest frame's quads took.
    void releaseKeptFrame();

    /// Where the next quad goes in the kept frame. `vertex` is meaningless when the frame is not kept.
    struct Place {
        uint32_t vertex = 0;
        bool kept = false;
    };
    Place place() const {
        return {uint32_t(vertexCount_), inPass_ && (state_ == State::keeping || state_ == State::rewriting)};
    }
    /// The quads drawn from now until endRewrite take the place of the kept frame's from vertex `from` to
    /// `to`, which may run over several batches. endRewrite answers whether they filled exactly that
    /// place, each group of quads in the batch that held the one it replaces and with a picture that batch
    /// has or has room for, with no clip pushed or popped; if not, the kept frame is spoilt and must be
    /// drawn anew.
    void beginRewrite(uint32_t from, uint32_t to);
    bool endRewrite();
    /// The upright box, in the world, around the kept frame's quads from vertex `from` to `to`: where they
    /// drew, to the last pixel. Empty when they are none; nothing when the kept frame does not hold them.
    std::optional<Rect> keptQuadsBounds(uint32_t from, uint32_t to) const;

    /// See RenderBackend. Nothing without a back end or while drawing is off.
    void warmUp() const {
        if (isDrawing()) backend_->warmUp();
    }
    size_t kindsDrawn() const { return backend_ ? backend_->kindsDrawn() : 0; }

    /// The last frame drawn; ask before the buffers are swapped. Empty without a back end.
    Image readPixels() const;
    /// That part of the last frame drawn on the screen, in whole pixels from its bottom left.
    Image readPixels(Rect area) const;
    /// Whether the last frame on the screen may have changed any of its pixels; if not, it changed only
    /// those of redrawnBoxes(), which are none when it drew the kept frame again as it stood.
    bool redrewWholeScreen() const { return redrewWhole_; }
    /// In pixels from the bottom left of the screen.
    const std::vector<Rect>& redrawnBoxes() const { return damage_.boxes(); }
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

    /// The quads of a frame that is kept: they lie in `vertices_`, from `from` to `to`.
    struct KeptBatch {
        uint32_t from = 0;
        uint32_t to = 0;
        std::array<Ref<Texture>, Batch::maxTextures> textures;
        size_t textureCount = 0;
        Rect scissor;
        std::optional<Rect> clipArea;
        bool erases = false;
    };
    enum class State {
        /// Each batch is let go of once drawn, as by a renderer that does not keep its frames.
        drawing,
        /// In a pass, before the frame has been started anew or drawn again.
        undecided,
        /// Keeping a frame that is drawn anew.
        keeping,
        rewriting,
        /// The kept frame has been drawn again.
        drawnAgain,
    };

    void begin(const Pass& pass);
    /// Hands the device the pass, which clears its target; a screen pass waits until the frame knows
    /// whether it draws all of it.
    void startPass();
    /// The places of those vertices on the screen, where the batch shows them, are drawn again.
    void damage(uint32_t from, uint32_t to, const KeptBatch& batch);
    /// The upright box around those vertices, of which there is at least one.
    Rect boundsOf(uint32_t from, uint32_t to) const;
    /// The kept batch that holds the vertex; null past the last.
    KeptBatch* batchHolding(size_t vertex);
    /// Starts a kept frame unless one is being drawn.
    void ensureDrawing();
    void drawKept(const KeptBatch& batch, const Rect& area);
    /// Only the batch's quads that reach into the area, in runs that show one picture each, so that the
    /// device neither sets up the rest nor samples, for each pixel, every picture of the batch.
    void drawKeptWithin(const KeptBatch& batch, const Rect& area);
    /// Where the rewritten quads go; in scratch space once they no longer fit.
    QuadSpace rewriteQuads(size_t count, Texture* texture, Blend blend);
    /// `count` is at most a batch's worth.
    QuadSpace appendQuads(size_t count, Texture* texture, Blend blend);
    uint8_t slotFor(Texture* texture);
    void flush();

    std::shared_ptr<RenderBackend> backend_;
    Pass pass_;
    std::vector<Vertex> vertices_;
    size_t vertexCount_ = 0;
    /// Where the batch being gathered begins in `vertices_`; 0 unless the frame is kept.
    size_t batchStart_ = 0;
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
    bool offscreen_ = false;
    bool passStarted_ = false;

    bool keepsFrames_ = false;
    bool screenKeepsPixels_ = false;
    /// The kept frame that the screen shows now, if any; 0 when it shows another or it is unknown.
    uint32_t shownFrame_ = 0;
    /// What the rewrites of this frame changed on the screen.
    Damage damage_;
    /// The last frame on the screen was drawn from a cleared screen.
    bool redrewWhole_ = true;
    State state_ = State::drawing;
    std::vector<KeptBatch> batches_;
    /// What the kept frame showed, and the pass that it was drawn in.
    std::optional<KeptFrame> kept_;
    Pass keptPass_;
    /// While rewriting: the place being filled, the batch that holds its next quad, and whether the quads
    /// still fit.
    size_t rewriteStart_ = 0;
    size_t rewriteEnd_ = 0;
    KeptBatch* rewritten_ = nullptr;
    bool rewriteFits_ = false;
    std::vector<Vertex> scratch_;
    /// The quads of a kept batch that reach into a box drawn again.
    std::vector<Vertex> within_;
};

Renderer& renderer();

}  // namespace engine
