/*
 * Creates a device texture on demand and keeps it in step with later edits. Uploading compares the
 * back end last used with the one given: a different one means the picture is made anew, the same
 * one means only waiting patches are sent. Alongside, a coarse grid of opaque cells is kept for
 * the opacity query.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>

namespace engine {

Texture::Texture(Size size, Source source) : size_(size), source_(std::move(source)) {}

Texture::Texture(Image image) : size_(image.size()), kept_(std::move(image)) {}

Ref<Texture> Texture::painted(Size size, Painter painter) {
    Ref<Texture> texture = make<Texture>(size, Source());
    texture->painter_ = std::move(painter);
    return texture;
}

Ref<Texture> Texture::white(Size size, Source source) {
    Ref<Texture> texture = make<Texture>(size, std::move(source));
    texture->white_ = true;
    return texture;
}

Texture::~Texture() {
    if (const auto backend = backend_.lock()) backend->deleteTexture(id_);
}

void Texture::patch(Image pixels, int left, int top) {
    // Without a live device copy the patch is dropped, since the next upload fetches the whole
    // picture anyway.
    if (!backend_.expired()) patches_.push_back({std::move(pixels), left, top});
}

TextureId Texture::upload(const std::shared_ptr<RenderBackend>& backend) {
    // An expired back end locks to null, so a lost one also lands here and the picture is made
    // again.
    if (backend_.lock() != backend) {
        if (painter_) {
            id_ = painter_();
        } else {
            // A source that gives nothing yields a single pixel, while size_ keeps the size asked
            // for.
            const Image pixels = source_ ? source_().value_or(Image(1, 1)) : Image();
            const Image& image = source_ ? pixels : kept_;
            id_ = white_ ? backend->createWhiteTexture(image) : backend->createTexture(image);
            if (white_) {
                opaqueCells_.clear();
            } else {
                findOpaqueCells(image);
            }
        }
        backend_ = backend;
    } else {
        for (const Patch& patch : patches_) {
            backend->updateTexture(id_, patch.pixels, patch.left, patch.top);
            clearOpaqueCells(patch.pixels, patch.left, patch.top);
        }
    }
    // Also after a fresh creation, whose source already includes these patches.
    patches_.clear();
    return id_;
}

bool Texture::isOpaque(const Rect& part) const {
    if (opaqueCells_.empty() || part.empty()) return false;
    // In the pixels that went to the device, which a picture scaled for the screen may have more of.
    const float across = pixels_.width / size_.width;
    const float down = pixels_.height / size_.height;
    const float left = part.origin.x * across;
    const float top = part.origin.y * down;
    const float right = (part.origin.x + part.size.width) * across;
    const float bottom = (part.origin.y + part.size.height) * down;
    if (left < 0 || top < 0 || right > pixels_.width || bottom > pixels_.height) return false;
    const auto cell = [](float pixel) { return static_cast<int>(pixel) / opaqueCell; };
    // The right edge is exclusive, hence the 1 taken off. With 200 pixels for a width of 100, a
    // part from 10 to 20 covers pixels 20 to 39, so columns 5 to 9.
    const int lastColumn = std::min(cellColumns_ - 1, cell(std::ceil(right) - 1));
    const int lastRow = std::min(cellRows_ - 1, cell(std::ceil(bottom) - 1));
    for (int row = cell(top); row <= lastRow; ++row) {
        for (int column = cell(left); column <= lastColumn; ++column) {
            if (!opaqueCells_[size_t(row) * cellColumns_ + column]) return false;
        }
    }
    return true;
}

void Texture::findOpaqueCells(const Image& image) {
    pixels_ = image.size();
    // Rounded up, so a width of 10 gives 3 columns, the last covering 2 pixels.
    cellColumns_ = (image.width + opaqueCell - 1) / opaqueCell;
    cellRows_ = (image.height + opaqueCell - 1) / opaqueCell;
    opaqueCells_.assign(size_t(cellColumns_) * cellRows_, true);
    if (image.pixels.empty()) opaqueCells_.clear();
    clearOpaqueCells(image, 0, 0);
}

// Cells only ever go from opaque to not: an opaque patch over a clear cell leaves it false, which
// errs towards drawing what lies beneath.
void Texture::clearOpaqueCells(const Image& patch, int left, int top) {
    if (opaqueCells_.empty()) return;
    for (int y = 0; y < patch.height; ++y) {
        for (int x = 0; x < patch.width; ++x) {
            if (patch.at(x, y).a == 255) continue;
            const int column = (left + x) / opaqueCell;
            const int row = (top + y) / opaqueCell;
            if (column < cellColumns_ && row < cellRows_)
                opaqueCells_[size_t(row) * cellColumns_ + column] = false;
        }
    }
}

}  // namespace engine
