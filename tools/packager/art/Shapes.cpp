/*
 * Builds a distance function for a named shape. It takes a point relative to the area's centre,
 * with y pointing down, and returns roughly how many pixels it is from the edge, negative inside.
 * Builders read their options once and capture plain values, so the result can be called per pixel
 * without them. Parts are joined by taking the smaller distance and cut to the area by taking the
 * larger.
 */
#include "tools/packager/art/Shapes.h"

#include <cmath>
#include <numbers>
#include <random>

namespace packager {
namespace {

constexpr float turn = 2 * std::numbers::pi_v<float>;
constexpr float far = 1e6;

float norm(float x, float y) {
    return std::sqrt(x * x + y * y);
}

Vec halfSize(const Options& options) {
    return {options.area().size.x / 2, options.area().size.y / 2};
}

// From 0 to 1, the same on every machine.
auto randomShares(Options& options) {
    // The standard fixes this engine's numbers for a seed but not those of its distributions,
    // hence the plain remainder. Every call advances the engine, so adding or reordering draws
    // changes existing pictures.
    return [engine = std::mt19937(static_cast<unsigned>(options.number("seed", 1)))]() mutable {
        return static_cast<float>(engine() % 1000) / 1000;
    };
}

float boxDistance(Vec point, Vec half, float radius) {
    // Measures from a box shrunk by the radius, then grows the result back. For half size 10,
    // radius 4 and the point 10,10 both values are 4, giving 5.66 - 4 = 1.66: the square corner
    // lies outside the rounded one.
    const float x = std::abs(point.x) - half.x + radius;
    const float y = std::abs(point.y) - half.y + radius;
    if (x <= 0 || y <= 0) return std::max(x, y) - radius;
    return norm(x, y) - radius;
}

float segmentDistance(Vec point, Vec from, Vec to) {
    const Vec along{to.x - from.x, to.y - from.y};
    const Vec offset{point.x - from.x, point.y - from.y};
    // How far along the segment the nearest point lies, held between its ends. The lower bound
    // avoids dividing by zero when both ends coincide, which leaves the distance to that point.
    const float share = saturate((offset.x * along.x + offset.y * along.y) /
                                 std::max(along.x * along.x + along.y * along.y, 1e-6f));
    return norm(offset.x - along.x * share, offset.y - along.y * share);
}

DistanceField closedPath(const std::vector<Vec>& corners, float rounding) {
    return [=](Vec point) {
        float nearest = far;
        bool inside = false;
        // Starting from the last corner closes the path; `corners` must not be empty.
        Vec from = corners.back();
        for (const Vec to : corners) {
            nearest = std::min(nearest, segmentDistance(point, from, to));
            // Counts the edges crossed by a ray to the right; an odd number means inside. Treating
            // just one end as above counts a shared corner once, and skips level edges, which
            // would divide by zero below.
            if ((from.y > point.y) != (to.y > point.y)) {
                inside ^= point.x < from.x + (point.y - from.y) * (to.x - from.x) / (to.y - from.y);
            }
            from = to;
        }
        // Grows the path outwards by the rounding, so callers place their corners that much
        // further in.
        return (inside ? -nearest : nearest) - rounding;
    };
}

// `points` are x,y pairs in percent of the area, less a margin on every side.
std::vector<Vec> readPoints(Options& options, float margin) {
    const std::vector<float> values = options.numbers("points");
    if (values.size() < 4 || values.size() % 2) options.fail("points are x,y,x,y,...");
    const Vec half = halfSize(options);
    std::vector<Vec> points;
    for (size_t i = 0; i < values.size(); i += 2) {
        // 0, 50 and 100 percent become -1, 0 and 1. With half size 30 and margin 5, 75 percent is
        // 0.5 * 25 = 12.5 right of the centre.
        points.push_back(
            {(values[i] / 50 - 1) * (half.x - margin), (values[i + 1] / 50 - 1) * (half.y - margin)});
    }
    return points;
}

// Corners around the centre, the first at the top and every second at `waist` times the radius.
DistanceField radialPath(Options& options, int count, float waist) {
    if (count < 3) options.fail("too few corners");
    const float rounding = options.length("r", 0);
    const Vec half = halfSize(options);
    std::vector<Vec> corners;
    for (int i = 0; i < count; ++i) {
        const float reach = i % 2 ? waist : 1;
        // Sine and negative cosine start at the top and go clockwise, as y points down.
        corners.push_back({std::sin(turn * i / count) * reach * (half.x - rounding),
                           -std::cos(turn * i / count) * reach * (half.y - rounding)});
    }
    return closedPath(corners, rounding);
}

DistanceField box(Options& options) {
    const Vec half = halfSize(options);
    // A larger radius would turn the shrunken box inside out.
    const float radius = std::min({options.length("r", 0), half.x, half.y});
    return [=](Vec point) { return boxDistance(point, half, radius); };
}

DistanceField circle(Options& options) {
    return [half = halfSize(options)](Vec point) {
        const float reach = norm(point.x / half.x, point.y / half.y);
        const float slope = norm(point.x / (half.x * half.x), point.y / (half.y * half.y));
        // Exact for a true circle and close near an ellipse's edge: radius 10 at distance 15 gives
        // 1.5 * 0.5 / 0.15 = 5. At the centre the slope is 0, so the shorter radius is used.
        return slope > 0 ? reach * (reach - 1) / slope : -std::min(half.x, half.y);
    };
}

DistanceField star(Options& options) {
    // Tips and notches alternate, so 5 tips need 10 corners.
    return radialPath(options, 2 * static_cast<int>(options.number("count", 5)),
                      options.number("waist", 50) / 100);
}

DistanceField polygon(Options& options) {
    // Explicit points replace the regular corners; a `count` given beside them stays unread and is
    // rejected later.
    if (!options.flag("points")) return radialPath(options, static_cast<int>(options.number("count", 6)), 1);
    const float rounding = options.length("r", 0);
    return closedPath(readPoints(options, rounding), rounding);
}

DistanceField line(Options& options) {
    // Also the margin for the points, so that the line's round ends stay within the area.
    const float radius = options.length("width", 4) / 2;
    return [radius, points = readPoints(options, radius)](Vec point) {
        float nearest = far;
        for (size_t i = 1; i < points.size(); ++i) {
            nearest = std::min(nearest, segmentDistance(point, points[i - 1], points[i]));
        }
        return nearest - radius;
    };
}

DistanceField cross(Options& options) {
    const float radius = options.length("width", 4) / 2;
    return [radius, half = halfSize(options)](Vec point) {
        return std::min(boxDistance(point, {half.x, radius}, radius),
                        boxDistance(point, {radius, half.y}, radius));
    };
}

DistanceField rays(Options& options) {
    // One ray and one gap. For 12 rays that is 30 degrees, of which the ray takes 7.5 on either
    // side of its axis.
    const float period = turn / options.number("count", 12);
    return [period, half = halfSize(options)](Vec point) {
        const float offAxis = std::abs(std::remainder(std::atan2(point.x, point.y), period));
        // Multiplying by the distance from the centre turns the angle into a length in pixels.
        return std::max((offAxis - period / 4) * norm(point.x, point.y), boxDistance(point, half, 0));
    };
}

DistanceField stripes(Options& options) {
    const float width = options.length("width", 12);
    return [width, half = halfSize(options)](Vec point) {
        const float across = (point.x + point.y) / std::numbers::sqrt2_v<float>;
        // Stripes and gaps are equally wide: at width 12 a stripe covers -6 to 6 and the pattern
        // repeats every 24.
        return std::max(std::abs(std::remainder(across, 2 * width)) - width / 2, boxDistance(point, half, 0));
    };
}

// Ground whose top edge rolls through `height`.
DistanceField hills(Options& options) {
    auto random = randomShares(options);
    const Vec half = halfSize(options);
    const float height = options.length("height", 40);
    const float frequency = options.number("count", 1.5f) * turn / (2 * half.x);
    const float phase = random() * turn;
    const float ripplePhase = random() * turn;
    // The ridge is worked out once per pixel column, so painting only has to sample it.
    Grid<float> ridge(static_cast<int>(2 * half.x) + 1, 1);
    for (int x = 0; x < ridge.width; ++x) {
        // The weights add up to 1, so the wave stays within -1 and 1 and the edge between the
        // area's top and `height` below it.
        const float wave =
            0.75f * std::sin(x * frequency + phase) + 0.25f * std::sin(2.3f * x * frequency + ripplePhase);
        ridge.at(x, 0) = -half.y + height * (1 + wave) / 2;
    }
    return [=](Vec point) {
        return std::max(ridge.sample({point.x + half.x, 0}) - point.y, boxDistance(point, half, 0));
    };
}

DistanceField cloud(Options& options) {
    return [half = halfSize(options)](Vec point) {
        // Positions are shares of the half size, but the radius depends on the height alone, so
        // puffs stay round in wide areas. The first one reaches the top at -0.1 - 0.9 = -1.
        const auto puff = [&](float x, float y, float radius) {
            return norm(point.x - x * half.x, point.y - y * half.y) - radius * half.y;
        };
        const float base =
            boxDistance({point.x, point.y - 0.55f * half.y}, {half.x, 0.45f * half.y}, 0.45f * half.y);
        return std::min(
            {base, puff(-0.05f, -0.1f, 0.9f), puff(-0.5f, 0.2f, 0.6f), puff(0.42f, 0.15f, 0.68f)});
    };
}

// One dot of random size at a random place in each square of a grid.
DistanceField dots(Options& options) {
    struct Dot {
        Vec centre;
        float radius = 0;
    };
    auto random = randomShares(options);
    const Vec half = halfSize(options);
    const float largest = options.length("r", 3);
    // At least wide enough for the largest dot with a pixel to spare on each side.
    const float gap = std::max({options.length("gap", 60), 2 * largest + 2, 2.0f});
    Grid<Dot> grid(static_cast<int>(2 * half.x / gap) + 1, static_cast<int>(2 * half.y / gap) + 1);
    // Keeps a dot inside its square, so a point needs to look only at the square it falls in. With
    // r 3 and gap 60, centres lie between 4 and 56.
    const auto within = [&] { return mix(largest + 1, gap - largest - 1, random()); };
    // The braces fix the order of the draws: x, y, then size.
    for (Dot& dot : grid.cells) dot = {{within(), within()}, largest * mix(0.35f, 1.0f, random())};
    return [=](Vec point) {
        const Vec offset{point.x + half.x, point.y + half.y};
        const int column = static_cast<int>(offset.x / gap);
        const int row = static_cast<int>(offset.y / gap);
        if (!grid.contains(column, row)) return far;
        const Dot& dot = grid.at(column, row);
        return norm(offset.x - column * gap - dot.centre.x, offset.y - row * gap - dot.centre.y) - dot.radius;
    };
}

}  // namespace

DistanceField makeShape(const std::string& name, Options& options) {
    static const std::map<std::string, DistanceField (*)(Options&)> shapes = {
        {"box", box},     {"circle", circle}, {"star", star}, {"polygon", polygon},
        {"line", line},   {"cross", cross},   {"rays", rays}, {"stripes", stripes},
        {"hills", hills}, {"cloud", cloud},   {"dots", dots}};
    const auto shape = shapes.find(name);
    if (shape == shapes.end()) options.fail("\"" + name + "\" is neither a shape nor a recipe");
    return shape->second(options);
}

}  // namespace packager
