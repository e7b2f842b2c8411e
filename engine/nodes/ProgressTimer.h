// Shows a percentage of a sprite's picture, as a bar or as a clock's sweep.
#pragma once

#include "engine/nodes/Sprite.h"

namespace engine {

class ProgressTimer : public Node {
public:
    enum class Type { bar, radial };

    /// Starts as an empty bar that fills from the left, anchored at its centre.
    explicit ProgressTimer(Ref<Sprite> sprite = nullptr);

    /// The sprite gives its picture, size, colour and opacity. Its place and visibility do not matter,
    /// and it may stay in a tree. A nine-patch makes a bar of any length.
    void setSprite(Ref<Sprite> sprite);
    Sprite* getSprite() const { return sprite_; }

    float getPercentage() const { return percentage_; }
    /// Kept within 0 to 100; what is not a number counts as 0.
    void setPercentage(float percentage);

    /// Also moves the midpoint to the usual place: a bar's left edge, a sweep's centre.
    void setType(Type type);
    /// The fraction of the picture that a bar grows from, or that a sweep turns about.
    void setMidpoint(Point midpoint);
    /// How much of a bar's width and height follows the percentage: (1, 0) is a horizontal bar.
    void setChangeRate(Point rate);
    /// A sweep starts at twelve o'clock and runs clockwise unless reversed.
    void setReversed(bool reversed);

protected:
    void draw(Renderer& renderer, const Transform& world) override;
    /// The picture that it shows is no child, and may take any size without telling it.
    Rect drawnArea(const Rect&) const override { return everywhere; }
    /// Its quads' opacity is its own mixed with the sprite's, which may come to none.
    bool recoloursInPlace() const override { return false; }

private:
    /// What the sprite showed when it was last drawn from. It may change without a word to this node, so
    /// every frame compares it, and only a change draws the bar again.
    struct SpriteLook {
        const SpriteFrame* frame = nullptr;
        Size size;
        Color color;
        uint8_t opacity = 0;
        Blend blend = Blend::normal;
        bool flippedX = false;
        bool flippedY = false;

        bool operator==(const SpriteLook&) const = default;
    };
    static SpriteLook lookOf(const Sprite& sprite);
    void followSprite();

    void drawBar(Renderer& renderer, const Transform& world, Paint paint) const;
    void drawSweep(Renderer& renderer, const Transform& world, Paint paint) const;

    Ref<Sprite> sprite_;
    Type type_ = Type::bar;
    Point midpoint_{0, 0.5f};
    Point changeRate_{1, 0};
    float percentage_ = 0;
    bool reversed_ = false;
    SpriteLook drawnLook_;
};

}  // namespace engine
