// A node that shows a picture, tinted by its colour and stretched over its content size.
#pragma once

#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

class Sprite : public Node {
public:
    enum class Fit { inside, stretch };

    explicit Sprite(Ref<SpriteFrame> frame = nullptr);
    /// From a frame name or a picture file; null and an error line when there is no such picture.
    static Ref<Sprite> create(std::string_view picture);
    Ref<Node> copyAlone() const override { return copyIfExactly(*this); }

    SpriteFrame* getFrame() const { return frame_; }
    /// The sprite takes the frame's size, unless it has a box to fit. Null shows nothing.
    virtual void setFrame(Ref<SpriteFrame> frame);
    /// By frame name or picture file. Without such a picture the sprite stays as it is.
    bool setPicture(std::string_view picture);
    /// Shows the whole texture.
    void setTexture(const Ref<Texture>& texture);
    /// Shows another part of the current texture, in pixels from its top left.
    void setTextureRect(Rect rect);
    /// From now on the sprite has this size, and every picture is scaled to fit in its middle.
    void setFitBox(Size box, Fit fit = Fit::inside);
    /// Where the picture is drawn in the content rectangle: in its middle, and smaller, when it is fitted
    /// inside a box of other proportions. Empty without a frame.
    Rect pictureRect() const;

    bool isFlippedX() const { return flippedX_; }
    void setFlippedX(bool flipped) { change(flippedX_, flipped); }
    bool isFlippedY() const { return flippedY_; }
    void setFlippedY(bool flipped) { change(flippedY_, flipped); }
    /// The fraction of the picture that shows at a fraction of the sprite.
    Point flipped(Point at) const { return {flippedX_ ? 1 - at.x : at.x, flippedY_ ? 1 - at.y : at.y}; }
    Blend getBlend() const { return blend_; }
    void setBlend(Blend blend) { change(blend_, blend); }

    /// Draws the picture as this sprite shows it, between two fractions of its width and height.
    virtual void drawPart(Renderer& renderer, const Transform& world, Point low, Point high,
                          Paint paint) const;

protected:
    void draw(Renderer& renderer, const Transform& world) override;
    /// All of the picture, where it is opaque and drawn as it is.
    OpaqueParts opaqueParts() const override;
    /// Whether the picture is drawn as it is, with no see-through pixel in that part of its texture.
    bool isOpaqueIn(const Rect& texturePart) const;
    Paint paint() const { return {getColor(), getOpacity(), blend_}; }
    /// Sets what the sprite is drawn with.
    template <class T>
    void change(T& setting, T value) {
        if (std::exchange(setting, value) != value) markChanged();
    }

private:
    Ref<SpriteFrame> frame_;
    std::optional<Fit> fit_;
    Blend blend_ = Blend::normal;
    bool flippedX_ = false;
    bool flippedY_ = false;
};

/// Puts the pictures of every sprite under `root`, shown or hidden, on the device now, as a loading screen
/// does, and the glyphs of every label in the atlas, so that the first frames that show them do not decode,
/// draw and upload them.
void preparePictures(Node& root);

}  // namespace engine
