// A picture on the graphics device. Its pixels are fetched when it is first drawn, and again after a
// lost context.
#pragma once

#include "engine/core/Object.h"
#include "engine/render/RenderBackend.h"

namespace engine {

class Texture : public Object {
public:
    using Source = std::function<std::optional<Image>()>;
    /// Draws the texture on the device and answers it, or 0.
    using Painter = std::function<TextureId()>;

    /// Holds no pixels in memory. If the source gives none, the texture is clear.
    Texture(Size size, Source source);
    /// Is drawn on the device when first needed, and again after a lost context.
    static Ref<Texture> painted(Size size, Painter painter);
    /// As Texture(size, source), for pixels that are white wherever they are not clear.
    static Ref<Texture> white(Size size, Source source);
    /// Keeps the pixels, which may then be edited.
    explicit Texture(Image image);
    ~Texture() override;

    Size getSize() const { return size_; }
    /// Whether every pixel of that part, in pixels from the top left, is opaque: known once the pixels have
    /// gone to the device, false before, and for a painted or a white texture. It may answer false for a
    /// part that lies beside pixels that are not.
    bool isOpaque(const Rect& part) const;

    /// Draws the pixels over the part of the texture from (left, top). The source must give them too from
    /// now on: they are held only until the device's copy has them, and not at all before there is one.
    void patch(Image pixels, int left, int top);

    /// Brings the back end's copy up to date.
    TextureId upload(const std::shared_ptr<RenderBackend>& backend);

private:
    Size size_;
    Source source_;
    Painter painter_;
    Image kept_;
    std::weak_ptr<RenderBackend> backend_;
    TextureId id_ = 0;
    bool white_ = false;
    /// Whether each square of the pixels, of `opaqueCell` pixels a side, row by row from the top left, is
    /// wholly opaque; empty until they are known.
    static constexpr int opaqueCell = 4;
    std::vector<bool> opaqueCells_;
    int cellColumns_ = 0;
    int cellRows_ = 0;
    Size pixels_;
    void findOpaqueCells(const Image& image);
    void clearOpaqueCells(const Image& patch, int left, int top);
    struct Patch {
        Image pixels;
        int left = 0;
        int top = 0;
    };
    std::vector<Patch> patches_;
};

}  // namespace engine
