/*
 * Gathers quads into batches for the backend and can keep a frame's batches to draw them again.
 * Within a pass, quads are appended to one vertex array until a flush turns those waiting into a
 * draw call; a change of clip, a switch to or from erasing, a ninth texture or a full batch forces
 * one. While a frame is being kept, its flushed batches stay behind, one after another in that
 * array. A later frame can draw them again in full, or only where the screen changed, after
 * overwriting some quads in place between beginRewrite and endRewrite. The state tells which of
 * these is under way, and drawing that comes before a choice starts a new kept frame.
 */
#include "engine/render/Renderer.h"

namespace engine {
namespace {

constexpr Pixel barColor{0, 0, 0, 255};
constexpr size_t quadCorners = 4;

Pixel vertexColor(Paint paint) {
    Pixel color{paint.color.r, paint.color.g, paint.color.b, paint.opacity};
    // Full opacity would leave the channels as they are. Otherwise 200 at opacity 128 becomes (200
    // * 128 + 127) / 255 = 100.
    if (paint.opacity != 255) color = color.premultiplied();
    // A premultiplied colour without alpha adds to what is beneath it, so glows need no batch of their own.
    if (paint.blend == Blend::additive) color.a = 0;
    return color;
}

void writeQuads(Vertex* out, std::span<const Quad> quads, Transform world, Pixel color, uint8_t slot) {
    // Each quad goes bottom left, bottom right, top right, top left. The origin takes the whole
    // transform, the two edges just its linear part, so turned and slanted quads come out right.
    for (const auto [rect, texels] : quads) {
        const Point origin = world(rect.origin);
        const Point across = Point{world.a, world.b} * rect.size.width;
        const Point up = Point{world.c, world.d} * rect.size.height;
        *out++ = {origin, {texels.left, texels.bottom}, color, slot};
        *out++ = {origin + across, {texels.right, texels.bottom}, color, slot};
        *out++ = {origin + across + up, {texels.right, texels.top}, color, slot};
        *out++ = {origin + up, {texels.left, texels.top}, color, slot};
    }
}

bool samePass(const Pass& a, const Pass& b) {
    return a.surface == b.surface && a.viewport == b.viewport && a.design == b.design &&
           a.background == b.background && a.offscreen == b.offscreen;
}

/// Numbers the kept frames of every renderer, so that a quad's place is never taken for another frame's.
uint32_t nextKeptFrameId() {
    // The first id is 1, which leaves 0 to say that the screen shows no kept frame.
    static uint32_t last = 0;
    return ++last;
}

}  // namespace

void Renderer::beginFrame(Size surface, Rect viewport, Size design) {
    drawCalls_ = 0;
    // Without a pass, inPass_ stays false and the drawing calls return at once.
    if (isDrawing()) begin({surface, viewport, design, barColor});
}

// Answers before beginFrame whether that frame could be drawn from the kept one, and changes
// nothing.
const Renderer::KeptFrame* Renderer::keptFrameFor(Size surface, Rect viewport, Size design) const {
    const bool drawsIt = keepsFrames_ && isDrawing() && !inPass_ && kept_ &&
                         samePass({surface, viewport, design, barColor}, keptPass_);
    return drawsIt ? &*kept_ : nullptr;
}

void Renderer::begin(const Pass& pass) {
    pass_ = pass;
    // Pixels to a world unit, taken from the widths: a design 960 wide on a viewport of 1920 gives
    // 2.
    pixelScale_ = pass.design.empty() ? 1 : pass.viewport.size.width / pass.design.width;
    inPass_ = true;
    offscreen_ = pass.offscreen;
    // The viewport is the lowest scissor and popClip leaves it there, so back() is valid
    // throughout the pass.
    scissors_.assign(1, pass.viewport);
    clipAreas_.clear();
    passStarted_ = false;
    // Assumed for each pass on the screen until drawKeptFrame finds that the changed parts are
    // enough.
    if (!pass.offscreen) redrewWhole_ = true;
    if (keepsFrame()) {
        state_ = State::undecided;
        // A frame kept for another size, viewport or background cannot stand in for this one.
        if (kept_ && !samePass(pass, keptPass_)) kept_.reset();
        damage_.reset(pass.viewport);
        // Over what the screen shows, the kept frame may be drawn only where it changed; that is known
        // when it is drawn.
        if (screenKeepsPixels_) return;
    } else {
        state_ = State::drawing;
        // This pass writes the vertex array from its start, over the kept quads, so the kept frame
        // cannot outlast it.
        forgetKeptFrame();
        vertexCount_ = 0;
        batchStart_ = 0;
    }
    startPass();
}

void Renderer::startPass() {
    // Several paths call this, but the backend's pass begins once.
    if (!std::exchange(passStarted_, true)) backend_->beginPass(pass_);
}

void Renderer::endFrame() {
    if (!inPass_) return;
    // A frame in which nothing was drawn still begins its pass here, so that endPass has one to
    // end.
    startPass();
    // In the other states the counters do not mark waiting quads; after a rewrite, vertexCount_ is
    // merely where the writing stopped.
    if (state_ == State::keeping || state_ == State::drawing) flush();
    backend_->endPass();
    if (!offscreen_) {
        // Remembered so that the next frame knows whether the screen's pixels are those of the
        // kept frame. An offscreen pass leaves the note alone.
        const bool showsKept = kept_ && (state_ == State::keeping || state_ == State::drawnAgain);
        shownFrame_ = showsKept ? kept_->id : 0;
    }
    inPass_ = false;
}

const Renderer::KeptFrame* Renderer::keptFrame() const {
    // Offered only until this frame's drawing is decided; once anything is drawn, the answer is
    // null.
    return kept_ && keepsFrame() && state_ == State::undecided ? &*kept_ : nullptr;
}

void Renderer::startKeptFrame(const void* root, uint32_t changes) {
    if (!keepsFrame()) return;
    state_ = State::keeping;
    batches_.clear();
    vertexCount_ = 0;
    batchStart_ = 0;
    // The new id tells places noted in an earlier kept frame from places in this one.
    kept_ = KeptFrame{root, changes, nextKeptFrameId()};
    keptPass_ = pass_;
}

void Renderer::ensureDrawing() {
    // Drawing over a kept frame that was just drawn again also begins a new one, with no root and
    // a change count of 0.
    if (state_ == State::undecided || state_ == State::drawnAgain) startKeptFrame(nullptr, 0);
}

bool Renderer::drawKeptFrame(uint32_t changes) {
    if (!keptFrame()) return false;
    kept_->changes = changes;
    // Drawing just the changes needs three things: pixels that last from frame to frame, a screen
    // that showed this very frame last, and damage that does not cover everything.
    if (screenKeepsPixels_ && shownFrame_ == kept_->id && !damage_.isWhole()) {
        // The screen shows the kept frame as it was: each part that changed is cleared and drawn anew.
        Pass over = pass_;
        over.keepsPixels = true;
        redrewWhole_ = false;
        // Set by hand, because the pass begins with `over` here; startPass would begin a second
        // one at the end of the frame.
        passStarted_ = true;
        backend_->beginPass(over);
        for (const Rect& area : damage_.boxes()) {
            backend_->clear(area);
            for (const KeptBatch& batch : batches_) drawKeptWithin(batch, area);
        }
    } else {
        startPass();
        for (const KeptBatch& batch : batches_) drawKept(batch, batch.scissor);
    }
    state_ = State::drawnAgain;
    return true;
}

void Renderer::forgetKeptFrame() {
    kept_.reset();
    // While rewriting, the batches go when the rewrite has failed for it.
    if (state_ != State::rewriting) batches_.clear();
}

void Renderer::releaseKeptFrame() {
    forgetKeptFrame();
    // In the middle of a pass the array may hold quads that still wait for a flush.
    if (inPass_) return;
    vertices_ = {};
    vertexCount_ = 0;
    batchStart_ = 0;
}

void Renderer::drawKept(const KeptBatch& batch, const Rect& area) {
    const Rect scissor = batch.scissor.intersection(area);
    if (scissor.empty()) return;
    // A batch keeps its textures and not their device ids, so the ids are asked for at each
    // drawing.
    std::array<TextureId, Batch::maxTextures> ids{};
    for (size_t slot = 0; slot < batch.textureCount; ++slot)
        ids[slot] = batch.textures[slot]->upload(backend_);
    backend_->draw({{&vertices_[batch.from], batch.to - batch.from},
                    {ids.data(), batch.textureCount},
                    scissor,
                    batch.erases});
    ++drawCalls_;
}

void Renderer::drawKeptWithin(const KeptBatch& batch, const Rect& area) {
    const Rect scissor = batch.scissor.intersection(area);
    if (scissor.empty()) return;
    // The box in the world's units, a pixel wider all round against rounding.
    const Rect world{(scissor.origin - pass_.viewport.origin - Point{1, 1}) * (1 / pixelScale_),
                     Size{scissor.size.width + 2, scissor.size.height + 2} * (1 / pixelScale_)};
    within_.clear();
    // The batch's slot that the current run shows, or untextured while the run holds plain quads
    // alone.
    uint8_t shown = Vertex::untextured;
    const auto drawRun = [&] {
        if (within_.empty()) return;
        TextureId id = 0;
        if (shown != Vertex::untextured) id = batch.textures[shown]->upload(backend_);
        backend_->draw({within_, {&id, shown == Vertex::untextured ? 0u : 1u}, scissor, batch.erases});
        ++drawCalls_;
        within_.clear();
        shown = Vertex::untextured;
    };
    // Tests the box around each quad, which may let in a turned quad that misses the area. That
    // does no harm, since the scissor cuts off what lies outside.
    for (size_t quad = batch.from; quad < batch.to; quad += quadCorners) {
        const std::span corners = std::span(vertices_).subspan(quad, quadCorners);
        Point low = corners[0].position;
        Point high = low;
        for (const Vertex& corner : corners.subspan(1)) {
            low = {std::min(low.x, corner.position.x), std::min(low.y, corner.position.y)};
            high = {std::max(high.x, corner.position.x), std::max(high.y, corner.position.y)};
        }
        if (!world.overlaps({low, {high.x - low.x, high.y - low.y}})) continue;
        // Runs of quads that show one picture, in their order, each drawn on its own; plain quads join any.
        const uint8_t slot = corners[0].slot < batch.textureCount ? corners[0].slot : Vertex::untextured;
        // Slots 2, untextured, 2, 5 make two draws: the first three quads, then the last.
        if (slot != Vertex::untextured && shown != Vertex::untextured && slot != shown) drawRun();
        if (slot != Vertex::untextured) shown = slot;
        for (Vertex corner : corners) {
            // A run is drawn with one texture, so the batch's own slot number becomes 0.
            corner.slot = slot == Vertex::untextured ? Vertex::untextured : 0;
            within_.push_back(corner);
        }
    }
    drawRun();
}

// Opens the place from vertex `from` up to `to` for overwriting. Mistakes do not stop the calls in
// between; they clear rewriteFits_, and endRewrite then gives up the kept frame.
void Renderer::beginRewrite(uint32_t from, uint32_t to) {
    state_ = State::rewriting;
    // From here on this is the writing position, which must stand at `to` when the rewrite ends.
    vertexCount_ = from;
    rewriteStart_ = from;
    rewriteEnd_ = to;
    rewriteFits_ = to <= vertices_.size();
    // The batch where the place begins; none is needed for a place that holds nothing. The batches follow
    // each other without a gap.
    rewritten_ = batchHolding(from);
    if (from != to && (!rewritten_ || to > batches_.back().to)) rewriteFits_ = false;
    // The old quads' area is noted before they are overwritten, and endRewrite notes the new one:
    // a picture that moves must be cleared where it was and drawn where it is.
    if (rewriteFits_ && rewritten_) damage(from, to, *rewritten_);
}

// In world units. A range that the kept frame does not hold gives none, an empty range within it
// an empty rectangle.
std::optional<Rect> Renderer::keptQuadsBounds(uint32_t from, uint32_t to) const {
    if (!kept_ || from > to || batches_.empty() || to > batches_.back().to || to > vertices_.size())
        return std::nullopt;
    return from == to ? Rect{} : boundsOf(from, to);
}

Rect Renderer::boundsOf(uint32_t from, uint32_t to) const {
    // The range must not be empty and must lie within the array, for its first vertex is read
    // unasked.
    Point low = vertices_[from].position;
    Point high = low;
    for (const Vertex& vertex : std::span(vertices_).subspan(from, to - from)) {
        low = {std::min(low.x, vertex.position.x), std::min(low.y, vertex.position.y)};
        high = {std::max(high.x, vertex.position.x), std::max(high.y, vertex.position.y)};
    }
    return {low, Size{high.x - low.x, high.y - low.y}};
}

Renderer::KeptBatch* Renderer::batchHolding(size_t vertex) {
    // Finds the first batch that ends after the vertex; this needs the batches in ascending order.
    // With batches 0 to 40 and 40 to 64, vertex 40 belongs to the second and vertex 64 to none.
    const auto batch = std::ranges::upper_bound(batches_, vertex, {}, &KeptBatch::to);
    return batch != batches_.end() && batch->from <= vertex ? &*batch : nullptr;
}

bool Renderer::endRewrite() {
    // The new quads must fill the place exactly: with fewer, old quads would still show in the
    // rest.
    const bool filled = kept_ && rewriteFits_ && vertexCount_ == rewriteEnd_;
    if (filled && rewriteStart_ != rewriteEnd_)
        damage(uint32_t(rewriteStart_), uint32_t(rewriteEnd_), *batchHolding(rewriteStart_));
    // Back to undecided, so that this frame may now draw the kept frame or start another.
    state_ = State::undecided;
    rewritten_ = nullptr;
    if (!filled) kept_.reset();
    return filled;
}

Renderer::QuadSpace Renderer::rewriteQuads(size_t count, Texture* texture, Blend blend) {
    const size_t end = vertexCount_ + count * quadCorners;
    uint8_t slot = Vertex::untextured;
    // Quads that began a batch when the frame was kept begin the same one again.
    if (rewriteFits_ && rewritten_ && vertexCount_ == rewritten_->to) rewritten_ = batchHolding(vertexCount_);
    // Quads must end within the place and within one batch, and erase or cover as that batch does,
    // since one draw call cannot do both.
    if (rewriteFits_ && (end > rewriteEnd_ || !rewritten_ || end > rewritten_->to ||
                         rewritten_->erases != (blend == Blend::erase)))
        rewriteFits_ = false;
    if (rewriteFits_ && texture) {
        KeptBatch& batch = *rewritten_;
        const auto shown = std::ranges::find(
            batch.textures.begin(), batch.textures.begin() + batch.textureCount, texture, &Ref<Texture>::get);
        if (shown != batch.textures.begin() + batch.textureCount) {
            slot = uint8_t(shown - batch.textures.begin());
        } else if (batch.textureCount < Batch::maxTextures) {
            // A new texture takes the next free slot, so the slots already written into the
            // batch's other quads still hold.
            batch.textures[batch.textureCount] = texture;
            slot = uint8_t(batch.textureCount++);
        } else {
            rewriteFits_ = false;
        }
    }
    if (!rewriteFits_) {
        // What does not fit is spoilt anyway; it is written out of the way until the rewrite ends.
        scratch_.resize(std::max(scratch_.size(), count * quadCorners));
        return {scratch_.data(), slot};
    }
    // Gives the old position and moves on to the end of these quads, which the caller must then
    // write.
    return {&vertices_[std::exchange(vertexCount_, end)], slot};
}

void Renderer::damage(uint32_t from, uint32_t to, const KeptBatch& batch) {
    // If the screen does not keep its pixels, the whole frame is drawn each time and damage is of
    // no use.
    if (!screenKeepsPixels_ || from == to) return;
    const Rect world = boundsOf(from, to);
    const Rect pixels{pass_.viewport.origin + world.origin * pixelScale_, world.size * pixelScale_};
    // Changes outside the batch's scissor do not show. With the viewport at (0, 60) and a scale of
    // 2, the world point (10, 20) lies at pixel (20, 100).
    damage_.add(pixels.intersection(batch.scissor));
}

void Renderer::pushClip(Rect world) {
    if (!inPass_) return;
    if (state_ == State::rewriting) {
        // Kept batches have their scissors fixed, so a rewrite that changes the clip cannot fit.
        rewriteFits_ = false;
        return;
    }
    ensureDrawing();
    // Quads still waiting were drawn under the old clip and must go out before it changes.
    flush();
    const float scale = pixelScale();
    const Rect pixels{pass_.viewport.origin + world.origin * scale, world.size * scale};
    // The intersection means that an inner clip can narrow the outer one but not reach beyond it.
    scissors_.push_back(scissors_.back().intersection(pixels));
    clipAreas_.push_back(clipAreas_.empty() ? world : clipAreas_.back().intersection(world));
}

void Renderer::popClip() {
    // A pop without its push does nothing, which keeps the viewport at the bottom of the stack.
    if (!inPass_ || scissors_.size() == 1) return;
    if (state_ == State::rewriting) {
        rewriteFits_ = false;
        return;
    }
    ensureDrawing();
    flush();
    scissors_.pop_back();
    clipAreas_.pop_back();
}

const Rect* Renderer::getClipArea() const {
    // During a rewrite, the clip is the one under which the batch was kept, not that of the stack.
    if (state_ == State::rewriting)
        return rewritten_ && rewritten_->clipArea ? &*rewritten_->clipArea : nullptr;
    return clipAreas_.empty() ? nullptr : &clipAreas_.back();
}

void Renderer::drawQuads(Texture* texture, const Transform& world, std::span<const Quad> quads, Paint paint) {
    if (!inPass_ || paint.opacity == 0) return;
    const Pixel color = vertexColor(paint);
    while (!quads.empty()) {
        // 10000 quads go in runs of 4096, 4096 and 1808, since one batch holds no more than 4096.
        const std::span run = quads.first(std::min(quads.size(), Batch::maxQuads));
        const auto [vertices, slot] = appendQuads(run.size(), texture, paint.blend);
        writeQuads(vertices, run, world, color, slot);
        quads = quads.subspan(run.size());
    }
}

void Renderer::drawTriangle(Texture* texture, const Transform& world, const std::array<Corner, 3>& corners,
                            Paint paint) {
    if (!inPass_ || paint.opacity == 0) return;
    const auto [quad, slot] = appendQuads(1, texture, paint.blend);
    for (size_t i = 0; i < corners.size(); ++i) {
        quad[i] = {world(corners[i].position), corners[i].texel, vertexColor(paint), slot};
    }
    // The backend takes four corners to a quad; with the third repeated, one half has no area and
    // the other is the triangle.
    quad[3] = quad[2];
}

inline Renderer::QuadSpace Renderer::appendQuads(size_t count, Texture* texture, Blend blend) {
    if (state_ == State::rewriting) return rewriteQuads(count, texture, blend);
    ensureDrawing();
    constexpr size_t mostVertices = Batch::maxQuads * quadCorners;
    const bool erases = blend == Blend::erase;
    if (erases != erasing_ || vertexCount_ - batchStart_ + count * quadCorners > mostVertices) {
        // Flush before setting erasing_, which it reads for the quads that are waiting.
        flush();
        erasing_ = erases;
    }
    // Grown as the passes need it, so that an offscreen pass of a few quads does not clear a whole batch.
    if (const size_t end = vertexCount_ + count * quadCorners; end > vertices_.size()) {
        // A kept frame holds all its batches in this array, so it has no limit there. Otherwise
        // the array is used from the start after each flush and one full batch is enough. Doubling
        // makes 32 out of 16 when 20 are needed.
        const size_t most = state_ == State::keeping ? SIZE_MAX : mostVertices;
        vertices_.resize(std::min(most, std::max(end, 2 * vertices_.size())));
    }
    // Find the slot before moving vertexCount_: slotFor may flush, which would otherwise send
    // these quads before they are written.
    const uint8_t slot = texture ? slotFor(texture) : Vertex::untextured;
    return {&vertices_[std::exchange(vertexCount_, vertexCount_ + count * quadCorners)], slot};
}

inline uint8_t Renderer::slotFor(Texture* texture) {
    for (size_t slot = 0; slot < textureCount_; ++slot) {
        if (textures_[slot].get() == texture) return uint8_t(slot);
    }
    // The flush sets textureCount_ to 0, so a ninth texture starts the next batch in slot 0.
    if (textureCount_ == Batch::maxTextures) flush();
    textures_[textureCount_] = texture;
    return uint8_t(textureCount_++);
}

void Renderer::flush() {
    const size_t count = vertexCount_ - batchStart_;
    // Quads under an empty scissor are not drawn, yet a kept frame still records them below, so
    // its batches leave no gap.
    if (count > 0 && !scissors_.back().empty()) {
        startPass();
        std::array<TextureId, Batch::maxTextures> ids{};
        for (size_t slot = 0; slot < textureCount_; ++slot) ids[slot] = textures_[slot]->upload(backend_);
        backend_->draw(
            {{&vertices_[batchStart_], count}, {ids.data(), textureCount_}, scissors_.back(), erasing_});
        ++drawCalls_;
    }
    if (state_ == State::keeping && count > 0) {
        KeptBatch& batch = batches_.emplace_back();
        batch.from = uint32_t(batchStart_);
        batch.to = uint32_t(vertexCount_);
        // The kept batch takes over the references, so its textures live as long as it does.
        std::move(textures_.begin(), textures_.begin() + textureCount_, batch.textures.begin());
        batch.textureCount = textureCount_;
        batch.scissor = scissors_.back();
        if (!clipAreas_.empty()) batch.clipArea = clipAreas_.back();
        batch.erases = erasing_;
    } else {
        std::fill_n(textures_.begin(), textureCount_, nullptr);
    }
    // Outside a kept frame, the drawn vertices are done with and the array is filled from its
    // start again.
    if (state_ != State::keeping) vertexCount_ = 0;
    batchStart_ = vertexCount_;
    textureCount_ = 0;
}

Image Renderer::readPixels() const {
    return backend_ ? backend_->readPixels() : Image();
}

Image Renderer::readPixels(Rect area) const {
    return backend_ ? backend_->readArea(area) : Image();
}

Image Renderer::capture(Size size, Pixel background, const std::function<void(Renderer&)>& draw) const {
    if (!backend_ || size.empty()) return {};
    // A renderer of its own, since this one may be in the middle of a batch.
    Renderer offscreen;
    offscreen.setBackend(backend_);
    // Surface, viewport and design are the same size, so one world unit is one pixel.
    offscreen.begin({size, {{}, size}, size, background, true});
    draw(offscreen);
    // Waiting quads must reach the target before it is read, and it must be read before endFrame,
    // while it is still the current pass's target.
    offscreen.flush();
    Image image = offscreen.readPixels();
    offscreen.endFrame();
    return image;
}

TextureId Renderer::paint(Size size, Pixel background, const std::function<void(Renderer&)>& draw) const {
    if (!backend_ || size.empty()) return 0;
    Renderer offscreen;
    offscreen.setBackend(backend_);
    offscreen.begin({size, {{}, size}, size, background, true});
    draw(offscreen);
    offscreen.flush();
    // keepTarget ends the backend's pass itself, so endFrame is not called and the flag is cleared
    // by hand.
    offscreen.inPass_ = false;
    return backend_->keepTarget();
}

Renderer& renderer() {
    // The shared renderer is told to keep frames; those that capture and paint make are not.
    static Renderer instance = [] {
        Renderer screen;
        screen.setKeepsFrames(true);
        return screen;
    }();
    return instance;
}

}  // namespace engine
