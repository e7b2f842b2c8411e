#include "engine/render/Texture.h"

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
    if (!backend_.expired()) patches_.push_back({std::move(pixels), left, top});
}

TextureId Texture::upload(const std::shared_ptr<RenderBackend>& backend) {
    if (backend_.lock() != backend) {
        if (painter_) {
            id_ = painter_();
        } else {
            const Image pixels = source_ ? source_().value_or(Image(1, 1)) : Image();
            const Image& image = source_ ? pixels : kept_;
            id_ = white_ ? backend->createWhiteTexture(image) : backend->createTexture(image);
        }
        backend_ = backend;
    } else {
        for (const Patch& patch : patches_) backend->updateTexture(id_, patch.pixels, patch.left, patch.top);
    }
    patches_.clear();
    return id_;
}

}  // namespace engine
