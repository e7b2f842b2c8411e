/*
 * Paints layers in list order, each over the ones before. For a shape, makeFigure supplies a
 * function giving the distance to the figure's edge in pixels, negative inside; Style turns that
 * distance into a premultiplied colour with effects, and Blender merges it into the canvas. A
 * layer without a shape is a recipe, whose children are painted by recursion. Options are read
 * along the way and checked for leftovers once the layer is done.
 */
#include "tools/packager/art/Painter.h"

#include <cmath>
#include <numbers>

#include "tools/packager/art/Shapes.h"

namespace packager {
namespace {

constexpr Colour white{1, 1, 1, 1};
constexpr float radiansPerDegree = std::numbers::pi_v<float> / 180;

float smooth(float share) {
    share = saturate(share);
    return share * share * (3 - 2 * share);
}

// A pixel whose centre lies on the edge is half covered; half a pixel further in it is full, half
// a pixel further out empty.
float coverage(float distance) {
    return saturate(0.5f - distance);
}

// How a layer's finished pixels reach the canvas: recoloured, faded, clipped or erasing.
class Blender {
public:
    explicit Blender(Options& options)
        : opacity_(options.number("opacity", 100) / 100),
          hue_(options.number("hue", 0) * radiansPerDegree),
          tint_(options.gradient("tint", {}).at(0)),
          grey_(options.flag("grey")),
          clip_(options.flag("clip")),
          erase_(options.flag("erase")) {}

    void blend(Colour colour, Colour& below) const {
        if (colour.a <= 0) return;
        // Recolouring comes before fading, and the tint keeps the colour's alpha. When erasing,
        // only the alpha matters; `erase` wins over `clip`.
        if (hue_ != 0) colour = shiftHue(colour);
        if (grey_) colour = {colour.brightness(), colour.brightness(), colour.brightness(), colour.a};
        if (tint_.a > 0) colour = tint_.atop(colour);
        colour = colour * opacity_;
        below = erase_ ? below * (1 - colour.a) : clip_ ? colour.atop(below) : colour.over(below);
    }

private:
    // A rotation about the grey axis.
    Colour shiftHue(Colour c) const {
        // The three weights add up to 1, so greys stay as they are. At 120 degrees `shared` and
        // `skew` are both 0.5, which leaves only `previous`: red turns into green. The clamp to
        // alpha keeps the result a valid premultiplied colour.
        const float shared = (1 - std::cos(hue_)) / 3;
        const float skew = std::sin(hue_) * std::numbers::inv_sqrt3_v<float>;
        const auto channel = [&](float own, float next, float previous) {
            return std::clamp(own * (1 - 2 * shared) + next * (shared - skew) + previous * (shared + skew),
                              0.0f, c.a);
        };
        return {channel(c.r, c.g, c.b), channel(c.g, c.b, c.r), channel(c.b, c.r, c.g), c.a};
    }

    float opacity_;
    float hue_;
    Colour tint_;
    bool grey_;
    bool clip_;
    bool erase_;
};

// What a layer draws. Glyphs also have pixels; emoji keep the colours of theirs.
struct Figure {
    DistanceField distance;
    // Empty for plain shapes, whose coverage then comes from the distance.
    std::function<Colour(Vec)> pixels;
    bool coloured = false;
};

// The fill and the effects around it.
class Style {
public:
    explicit Style(Options& options)
        : size_(options.area().size),
          fill_(options.gradient("fill", white)),
          radial_(options.flag("radial")),
          across_(options.flag("across")),
          gloss_(options.number("gloss", 0) / 100),
          softness_(options.length("soft", 0)),
          stroke_(options.effect("stroke")),
          inner_(options.effect("inner")),
          outline_(options.effect("outline")),
          glow_(options.effect("glow")),
          shadow_(options.effect("shadow")) {}

    // How far beyond the figure anything is painted.
    float reach() const {
        // Both the painted rectangle and the margin around glyphs are sized by this, so an effect
        // that spreads further must be added here or it is cut off. Two pixels are spare for
        // anti-aliasing.
        return 2 + softness_ + outline_.width + std::max(glow_.width, shadow_.width + std::abs(shadow_.drop));
    }

    // `down` is the canvas's downward direction in the figure's own coordinates.
    Colour shade(const Figure& figure, Vec point, Vec down) const {
        const float distance = figure.distance(point);
        if (distance > reach()) return {};
        // Measuring at a point moved up by `drop` makes the figure seem to lie lower. As `down`
        // follows the canvas, a rotated layer's shadow still falls downwards.
        const auto distanceDropped = [&](float drop) {
            return figure.distance({point.x - down.x * drop, point.y - down.y * drop});
        };
        // Runs from 0 at the top of the layer's area to 1 at its bottom, and picks the colour of
        // every effect's gradient.
        const float depth = point.y / size_.y + 0.5f;

        Colour colour = figure.coloured ? figure.pixels(point) : fill_.at(fillShare(point));
        // The highlight covers the upper half, strongest at the top and down to half its strength
        // at the middle, where it ends.
        if (gloss_ > 0) colour = (white * (gloss_ * coverage(point.y) * (1 - depth))).atop(colour);
        if (inner_) {
            // Adding the stroke's width starts the inner effect where the stroke ends. With no
            // drop, stroke 3 and inner 4, it is full at distance -3 and gone at -7.
            const float edge = distanceDropped(inner_.drop) + stroke_.width;
            colour = (inner_.colour.at(depth) * smooth(1 + edge / inner_.width)).over(colour);
        }
        if (stroke_) colour = mix(stroke_.colour.at(depth), colour, coverage(distance + stroke_.width));
        if (!figure.coloured) colour = colour * bodyCoverage(figure, point, distance);
        // What follows goes underneath, so an opaque pixel would hide it anyway.
        if (colour.a >= 1) return colour;

        // Glow and shadow start from the outline's outer edge; without an outline its width is 0
        // and they start from the figure.
        const float outside = distance - outline_.width;
        if (outline_) {
            // It reaches one pixel under the body, so that no seam shows and a hollow shape stays hollow.
            colour = colour.over(outline_.colour.at(depth) * (coverage(outside) - coverage(distance + 1)));
        }
        if (glow_)
            colour =
                colour.over(glow_.colour.at(depth) * std::pow(saturate(1 - outside / glow_.width), 2.0f));
        if (shadow_) {
            // Half strength at the edge, nothing one width outside and full one width inside.
            const float edge = distanceDropped(shadow_.drop) - outline_.width;
            colour = colour.over(shadow_.colour.at(depth) * smooth(0.5f - edge / (2 * shadow_.width)));
        }
        return colour;
    }

private:
    float fillShare(Vec point) const {
        const Vec share{point.x / size_.x, point.y / size_.y};
        // 0 at the centre and 1 where the ellipse touches the area's sides. Corners go beyond 1,
        // and the gradient holds its last colour there.
        if (radial_) return 2 * std::sqrt(share.x * share.x + share.y * share.y);
        return 0.5f + (across_ ? share.x : share.y);
    }

    float bodyCoverage(const Figure& figure, Vec point, float distance) const {
        // Softness fades over its length on both sides of the edge. Otherwise glyphs use their own
        // alpha, which is finer than the distance estimated from it.
        if (softness_ > 0) return smooth(0.5f - distance / (2 * softness_));
        return figure.pixels ? figure.pixels(point).a : coverage(distance);
    }

    Vec size_;
    Gradient fill_;
    bool radial_;
    bool across_;
    float gloss_;
    float softness_;
    Effect stroke_;
    Effect inner_;
    Effect outline_;
    Effect glow_;
    Effect shadow_;
};

// Distances outside the ink, by a chamfer sweep down the image and one back up.
Grid<float> distancesOutside(const Image& image) {
    struct Step {
        int x, y;
        float length;
    };
    constexpr Step steps[] = {{-1, 0, 1},       {0, -1, 1},      {-1, -1, 1.414f}, {1, -1, 1.414f},
                              {-2, -1, 2.236f}, {2, -1, 2.236f}, {-1, -2, 2.236f}, {1, -2, 2.236f}};
    constexpr float faintestInk = 0.2f;
    // Larger than any distance within the image, so the first real one replaces it.
    Grid<float> distances(image.width, image.height, static_cast<float>(image.width + image.height));
    for (size_t i = 0; i < image.cells.size(); ++i) {
        // The inverse of `coverage`: alpha 0.5 gives distance 0, and full ink -0.5, the deepest
        // value inside a glyph.
        if (image.cells[i].a > faintestInk) distances.cells[i] = 0.5f - image.cells[i].a;
    }
    // The steps lead only to pixels visited earlier in the sweep. The second sweep mirrors both
    // the order and the steps, and so brings in distances from below and from the right.
    for (const int sign : {1, -1}) {
        for (int row = 0; row < image.height; ++row) {
            for (int column = 0; column < image.width; ++column) {
                const int x = sign > 0 ? column : image.width - 1 - column;
                const int y = sign > 0 ? row : image.height - 1 - row;
                float& distance = distances.at(x, y);
                // Inked pixels are below 0.3 and keep their value; others never fall below 0.5.
                if (distance < 0.5f) continue;
                for (const Step& step : steps) {
                    if (!distances.contains(x + sign * step.x, y + sign * step.y)) continue;
                    distance =
                        std::min(distance, distances.at(x + sign * step.x, y + sign * step.y) + step.length);
                }
            }
        }
    }
    return distances;
}

Figure glyphFigure(const Image& glyphs, float reach, bool coloured) {
    // Sampling repeats the edge cells, so without a margin the distance would stop growing at the
    // image's border, and effects would be smeared or cut there.
    const int margin = static_cast<int>(reach) + 2;
    Image padded(glyphs.width + 2 * margin, glyphs.height + 2 * margin);
    for (int y = 0; y < glyphs.height; ++y)
        std::copy_n(&glyphs.at(0, y), glyphs.width, &padded.at(margin, margin + y));
    const auto sampler = [](auto grid) {
        return [grid = std::move(grid)](Vec point) {
            return grid.sample({point.x + grid.width / 2.0f, point.y + grid.height / 2.0f});
        };
    };
    // Braces evaluate from left to right, so the distances are taken before `padded` is moved
    // away.
    return {sampler(distancesOutside(padded)), sampler(std::move(padded)), coloured};
}

class Painter {
public:
    Painter(const Fonts& fonts, const Place& place) : fonts_(fonts), place_(place) {}

    void paintLayers(Image& canvas, const Layer& group, Area area) const {
        // Scales written lengths to fit: a 100 by 50 group in a 200 by 200 area gets min(2, 4) = 2
        // pixels per unit. A group without a width inherits the unit.
        if (group.width > 0) area.unit = std::min(area.size.x / group.width, area.size.y / group.height);
        for (const Layer& layer : group.children) {
            Options options(layer, area, place_);
            if (layer.shape.empty()) {
                paintRecipe(canvas, layer, options);
            } else {
                paintFigure(canvas, layer, options);
            }
            options.rejectUnread();
        }
    }

private:
    // On a canvas of its own, so that its `clip` and `erase` reach only its own layers.
    void paintRecipe(Image& canvas, const Layer& recipe, Options& options) const {
        // As large as the target, so areas mean the same on both and pixels match by index.
        Image own(canvas.width, canvas.height);
        paintLayers(own, recipe, options.area());
        const Blender blender(options);
        for (size_t i = 0; i < own.cells.size(); ++i) blender.blend(own.cells[i], canvas.cells[i]);
    }

    void paintFigure(Image& canvas, const Layer& layer, Options& options) const {
        const Area& area = options.area();
        const Blender blender(options);
        const Style style(options);
        const Figure figure = makeFigure(layer, options, style.reach());
        const float angle = options.number("rotate", 0) * radiansPerDegree;
        const float sine = std::sin(angle);
        const float cosine = std::cos(angle);
        const float mirror = options.flag("flip") ? -1 : 1;

        // Half the bounding box of the rotated area: 100 by 20 turned by 90 degrees is 10 wide to
        // each side, plus the reach.
        const float halfWidth =
            (std::abs(cosine) * area.size.x + std::abs(sine) * area.size.y) / 2 + style.reach();
        const float halfHeight =
            (std::abs(sine) * area.size.x + std::abs(cosine) * area.size.y) / 2 + style.reach();
        const int right = std::min(canvas.width, static_cast<int>(area.centre.x + halfWidth));
        const int bottom = std::min(canvas.height, static_cast<int>(area.centre.y + halfHeight));
        for (int y = std::max(0, static_cast<int>(area.centre.y - halfHeight)); y < bottom; ++y) {
            for (int x = std::max(0, static_cast<int>(area.centre.x - halfWidth)); x < right; ++x) {
                const Vec offset{x + 0.5f - area.centre.x, y + 0.5f - area.centre.y};
                // Turns the canvas offset back into the figure's coordinates, so a positive angle
                // rotates the figure clockwise. The `down` vector below is the offset (0, 1) put
                // through the same formula and must change with it.
                const Vec point{mirror * (offset.x * cosine + offset.y * sine),
                                offset.y * cosine - offset.x * sine};
                blender.blend(style.shade(figure, point, {mirror * sine, cosine}), canvas.at(x, y));
            }
        }
    }

    Figure makeFigure(const Layer& layer, Options& options, float reach) const {
        const Vec size = options.area().size;
        if (layer.shape == "emoji")
            return glyphFigure(drawEmoji(fonts_, layer.text, size, place_), reach, true);
        if (layer.shape == "text")
            return glyphFigure(drawText(fonts_, layer.text, size, place_), reach, false);
        if (layer.shape == "digits") {
            return glyphFigure(drawDigits(fonts_, layer.text, size, options.length("margin", 3), place_),
                               reach, false);
        }
        return {makeShape(layer.shape, options)};
    }

    const Fonts& fonts_;
    const Place& place_;
};

}  // namespace

Image paint(const Picture& picture, const Fonts& fonts) {
    Image canvas(picture.content.width, picture.content.height);
    const Vec size{static_cast<float>(canvas.width), static_cast<float>(canvas.height)};
    // The outermost area is the whole canvas, at one pixel per unit.
    Painter(fonts, picture.place).paintLayers(canvas, picture.content, {{size.x / 2, size.y / 2}, size});
    return canvas;
}

}  // namespace packager
