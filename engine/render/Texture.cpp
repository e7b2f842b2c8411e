#include "engine/render/Texture.h"

namespace engine {

Texture::Texture(Size size, Source source) : size_(size), source_(std::move(source)) {}

Texture::Texture(Image image) : size_(image.size()), kept_(std::move(image)) {}

Ref<Texture> Texture::painted(Size size, Painter painter) {
    Ref<Texture> texture = make<Texture>(size, Source());
    texture->painter_ = std::move(painter);
    return texture;
}

Texture::~Texture() {
    if (const auto backend = backend_.lock()) backend->deleteTexture(id_);
}

Image& Texture::editRows(int firstRow, int rowCount) {
    editedBegin_ = std::min(editedBegin_, firstRow);
    editedEnd_ = std::max(editedEnd_, firstRow + rowCount);
    return kept_;
}

TextureId Texture::upload(const std::shared_ptr<RenderBackend>& backend) {
    if (backend_.lock() != backend) {
        if (painter_) {
            id_ = painter_();
        } else {
            id_ = source_ ? backend->createTexture(source_().value_or(Image(1, 1)))
                          : backend->createTexture(kept_);
        }
        backend_ = backend;
    } else if (editedBegin_ < editedEnd_) {
        backend->updateTexture(id_, kept_, editedBegin_, editedEnd_ - editedBegin_);
    }
    editedBegin_ = Image::maxSide;
    editedEnd_ = 0;
    return id_;
}

}  // namespace engine
