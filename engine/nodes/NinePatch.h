// A sprite that stretches to any content size while its corners keep theirs.
#pragma once

#include "engine/nodes/Sprite.h"

namespace engine {

class NinePatch : public Sprite {
public:
    explicit NinePatch(Ref<SpriteFrame> frame = nullptr) : Sprite(std::move(frame)) {}
    /// From a frame name or a picture file; null and an error line when there is no such picture.
    static Ref<NinePatch> create(std::string_view picture, std::optional<Size> size = {});
    Ref<Node> copyAlone() const override { return copyIfExactly(*this); }

    /// Keeps the content size, once it has one.
    void setFrame(Ref<SpriteFrame> frame) override;
    /// Those set here, or else the frame's, or else a third of the frame on each side.
    Insets getInsets() const;
    void setInsets(Insets insets) {
        insets_ = insets;
        markChanged();
    }

    void drawPart(Renderer& renderer, const Transform& world, Point low, Point high,
                  Paint paint) const override;

protected:
    /// Where the middle piece is opaque: its column and its row, each with what is opaque of the frame
    /// beyond it.
    OpaqueParts opaqueParts() const override;

private:
    /// Everything that the patches follow from. Values, not the frame itself, so that a new frame that
    /// happens to take an old one's place in memory is not mistaken for it.
    struct PatchKey {
        TexelBox texels;
        Size picture;
        Size size;
        Insets insets;
        Point low;
        Point high;
        bool flippedX = false;
        bool flippedY = false;

        bool operator==(const PatchKey&) const = default;
    };

    void makePatches(const PatchKey& key) const;

    std::optional<Insets> insets_;
    /// The patches of the last draw, in the node's coordinates, and what they were made from.
    mutable std::array<Quad, 9> patches_{};
    mutable size_t patchCount_ = 0;
    mutable std::optional<PatchKey> patchesFor_;
};

}  // namespace engine
