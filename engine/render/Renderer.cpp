#include "engine/render/Renderer.h"

namespace engine {
namespace {

constexpr Pixel barColor{0, 0, 0, 255};
constexpr size_t quadCorners = 4;

Pixel vertexColor(Paint paint) {
    Pixel color{paint.color.r, paint.color.g, paint.color.b, paint.opacity};
    if (paint.opacity != 255) color = color.premultiplied();
    // A premultiplied colour without alpha adds to what is beneath it, so glows need no batch of their own.
    if (paint.blend == Blend::additive) color.a = 0;
    return color;
}

void writeQuads(Vertex* out, std::span<const Quad> quads, Transform world, Pixel color, uint8_t slot) {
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

}  // namespace

void Renderer::beginFrame(Size surface, Rect viewport, Size design) {
    drawCalls_ = 0;
    if (isDrawing()) begin({surface, viewport, design, barColor});
}

void Renderer::begin(const Pass& pass) {
    pass_ = pass;
    pixelScale_ = pass.design.empty() ? 1 : pass.viewport.size.width / pass.design.width;
    inPass_ = true;
    scissors_.assign(1, pass.viewport);
    clipAreas_.clear();
    backend_->beginPass(pass);
}

void Renderer::endFrame() {
    if (!inPass_) return;
    flush();
    backend_->endPass();
    inPass_ = false;
}

void Renderer::pushClip(Rect world) {
    if (!inPass_) return;
    flush();
    const float scale = pixelScale();
    const Rect pixels{pass_.viewport.origin + world.origin * scale, world.size * scale};
    scissors_.push_back(scissors_.back().intersection(pixels));
    clipAreas_.push_back(clipAreas_.empty() ? world : clipAreas_.back().intersection(world));
}

void Renderer::popClip() {
    if (!inPass_ || scissors_.size() == 1) return;
    flush();
    scissors_.pop_back();
    clipAreas_.pop_back();
}

void Renderer::drawQuads(Texture* texture, const Transform& world, std::span<const Quad> quads, Paint paint) {
    if (!inPass_ || paint.opacity == 0) return;
    const Pixel color = vertexColor(paint);
    while (!quads.empty()) {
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
    quad[3] = quad[2];
}

inline Renderer::QuadSpace Renderer::appendQuads(size_t count, Texture* texture, Blend blend) {
    constexpr size_t mostVertices = Batch::maxQuads * quadCorners;
    const bool erases = blend == Blend::erase;
    if (erases != erasing_ || vertexCount_ + count * quadCorners > mostVertices) {
        flush();
        erasing_ = erases;
    }
    // Grown as the passes need it, so that an offscreen pass of a few quads does not clear a whole batch.
    if (const size_t end = vertexCount_ + count * quadCorners; end > vertices_.size())
        vertices_.resize(std::min(mostVertices, std::max(end, 2 * vertices_.size())));
    const uint8_t slot = texture ? slotFor(texture) : Vertex::untextured;
    return {&vertices_[std::exchange(vertexCount_, vertexCount_ + count * quadCorners)], slot};
}

inline uint8_t Renderer::slotFor(Texture* texture) {
    for (size_t slot = 0; slot < textureCount_; ++slot) {
        if (textures_[slot].get() == texture) return uint8_t(slot);
    }
    if (textureCount_ == Batch::maxTextures) flush();
    textures_[textureCount_] = texture;
    return uint8_t(textureCount_++);
}

void Renderer::flush() {
    if (vertexCount_ > 0 && !scissors_.back().empty()) {
        std::array<TextureId, Batch::maxTextures> ids{};
        for (size_t slot = 0; slot < textureCount_; ++slot) ids[slot] = textures_[slot]->upload(backend_);
        backend_->draw(
            {{vertices_.data(), vertexCount_}, {ids.data(), textureCount_}, scissors_.back(), erasing_});
        ++drawCalls_;
    }
    std::fill_n(textures_.begin(), textureCount_, nullptr);
    vertexCount_ = 0;
    textureCount_ = 0;
}

Image Renderer::readPixels() const {
    return backend_ ? backend_->readPixels() : Image();
}

Image Renderer::capture(Size size, Pixel background, const std::function<void(Renderer&)>& draw) const {
    if (!backend_ || size.empty()) return {};
    // A renderer of its own, since this one may be in the middle of a batch.
    Renderer offscreen;
    offscreen.setBackend(backend_);
    offscreen.begin({size, {{}, size}, size, background, true});
    draw(offscreen);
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
    offscreen.inPass_ = false;
    return backend_->keepTarget();
}

Renderer& renderer() {
    static Renderer instance;
    return instance;
}

}  // namespace engine
