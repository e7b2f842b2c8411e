// A layer's options as numbers, lengths and colours, measured in the area that holds the layer.
#pragma once

#include <set>

#include "tools/packager/art/ArtList.h"
#include "tools/packager/art/Image.h"

namespace packager {

struct Area {
    Vec centre;
    Vec size;
    float unit = 1;  // pixels per written length
};

// Evenly spaced colours.
struct Gradient {
    std::vector<Colour> stops;

    Colour at(float share) const {
        if (stops.size() == 1) return stops[0];
        const float position = saturate(share) * (stops.size() - 1);
        const size_t index = std::min(static_cast<size_t>(position), stops.size() - 2);
        return mix(stops[index], stops[index + 1], position - index);
    }
};

// A stroke, outline, glow or shadow: "colour,width,drop".
struct Effect {
    Gradient colour;
    float width = 0;
    float drop = 0;

    explicit operator bool() const { return !colour.stops.empty(); }
};

class Options {
public:
    Options(const Layer& layer, const Area& parent, const Place& place);

    // The layer's own area, from `inset`, `size` and `at`.
    const Area& area() const { return area_; }

    bool flag(std::string_view name) { return find(name); }
    float number(std::string_view name, float fallback);
    // A percentage is of the layer's shorter side.
    float length(std::string_view name, float fallback);
    std::vector<float> numbers(std::string_view name);
    Gradient gradient(std::string_view name, Colour fallback);
    Effect effect(std::string_view name);

    void rejectUnread() const;
    [[noreturn]] void fail(const std::string& message) const { throw SourceError(place_, message); }

private:
    const std::string* find(std::string_view name);
    std::vector<std::string> list(std::string_view name);
    float toPixels(const std::string& text, float whole) const;
    Gradient parseGradient(const std::string& text) const;
    Colour parseColour(const std::string& text) const;

    const Layer& layer_;
    const Place& place_;
    Area area_;
    std::set<const std::string*> read_;
};

}  // namespace packager
