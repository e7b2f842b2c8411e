/*
 * Turns a layer's written options into an area in pixels and typed values. The constructor works
 * out the area first, since percentages in later lengths refer to its shorter side. Lookups go
 * through `find`, which notes the option as read; `rejectUnread` must therefore come after
 * everything that reads options, or it would report options still to be used.
 */
#include "tools/packager/art/Options.h"

#include <charconv>

namespace packager {

Options::Options(const Layer& layer, const Area& parent, const Place& place)
    : layer_(layer), place_(place), area_(parent) {
    // The sides are left, top, right, bottom, and a shorter list repeats: "10,20" gives 10 left
    // and right, 20 above and below. The centre moves by half the difference of opposite sides, so
    // 10 pixels left and 30 right shift it by -10.
    if (const auto sides = list("inset"); !sides.empty()) {
        const auto side = [&](size_t index) {
            return toPixels(sides[index % sides.size()], index % 2 ? parent.size.y : parent.size.x);
        };
        area_.centre = {parent.centre.x + (side(0) - side(2)) / 2, parent.centre.y + (side(1) - side(3)) / 2};
        area_.size = {parent.size.x - side(0) - side(2), parent.size.y - side(1) - side(3)};
    }
    // Replaces the size left by `inset` but keeps its centre. A single value makes a square,
    // measured by the parent's shorter side.
    if (const auto size = list("size"); size.size() == 1) {
        area_.size.x = area_.size.y = toPixels(size[0], std::min(parent.size.x, parent.size.y));
    } else if (!size.empty()) {
        area_.size = {toPixels(size[0], parent.size.x), toPixels(size[1], parent.size.y)};
    }
    // Positions count from the parent's top left corner; a single value serves both axes.
    if (const auto at = list("at"); !at.empty()) {
        area_.centre = {parent.centre.x - parent.size.x / 2 + toPixels(at.front(), parent.size.x),
                        parent.centre.y - parent.size.y / 2 + toPixels(at.back(), parent.size.y)};
    }
    if (area_.size.x <= 0 || area_.size.y <= 0) fail("the picture is too small for one of its layers");
}

float Options::number(std::string_view name, float fallback) {
    const std::string* value = find(name);
    return value ? parseNumber(*value, place_) : fallback;
}

float Options::length(std::string_view name, float fallback) {
    const std::string* value = find(name);
    // The fallback is a written length too, so 4 at unit 2 becomes 8 pixels.
    return value ? toPixels(*value, std::min(area_.size.x, area_.size.y)) : fallback * area_.unit;
}

std::vector<float> Options::numbers(std::string_view name) {
    std::vector<float> values;
    for (const std::string& text : list(name)) values.push_back(parseNumber(text, place_));
    return values;
}

Gradient Options::gradient(std::string_view name, Colour fallback) {
    const std::string* value = find(name);
    return value ? parseGradient(*value) : Gradient{{fallback}};
}

Effect Options::effect(std::string_view name) {
    const std::vector<std::string> fields = list(name);
    if (fields.empty()) return {};
    if (fields.size() < 2) fail(std::string(name) + " is colour,width");
    const float side = std::min(area_.size.x, area_.size.y);
    // The painter divides by the width, so it is kept above zero.
    return {parseGradient(fields[0]), std::max(toPixels(fields[1], side), 0.01f),
            fields.size() > 2 ? toPixels(fields[2], side) : 0};
}

void Options::rejectUnread() const {
    for (const auto& [name, value] : layer_.options) {
        if (!read_.contains(&value))
            fail("\"" + name + "\" is no option of " + (layer_.shape.empty() ? "a recipe" : layer_.shape));
    }
}

const std::string* Options::find(std::string_view name) {
    const auto option = layer_.options.find(name);
    return option == layer_.options.end() ? nullptr : *read_.insert(&option->second).first;
}

std::vector<std::string> Options::list(std::string_view name) {
    const std::string* value = find(name);
    return value ? split(*value, ',') : std::vector<std::string>();
}

// "12", "50%" or "100%-12".
float Options::toPixels(const std::string& text, float whole) const {
    const size_t percent = text.find('%');
    if (percent == std::string::npos) return parseNumber(text, place_) * area_.unit;
    // A plus is skipped but a minus stays with its number: "100%-12" of 200 pixels at unit 2 is
    // 200 - 24 = 176.
    const std::string rest = text.substr(percent + (text[percent + 1] == '+' ? 2 : 1));
    return parseNumber(text.substr(0, percent), place_) * whole / 100 +
           (rest.empty() ? 0 : toPixels(rest, whole));
}

Gradient Options::parseGradient(const std::string& text) const {
    Gradient gradient;
    for (const std::string& stop : split(text, '>')) gradient.stops.push_back(parseColour(stop));
    if (gradient.stops.empty()) fail("a colour is missing");
    return gradient;
}

// "#rrggbb", then any of "+20" (lighter), "-20" (darker) and "/20" (opacity), in percent.
Colour Options::parseColour(const std::string& text) const {
    constexpr size_t hexEnd = 7;
    unsigned rgb = 0;
    // from_chars stops at the first character that is no hex digit, so only six digits reach
    // hexEnd.
    if (text.size() < hexEnd || text[0] != '#' ||
        std::from_chars(&text[1], &text[hexEnd], rgb, 16).ptr != &text[hexEnd]) {
        fail("\"" + text + "\" is not a colour");
    }
    Colour colour{(rgb >> 16) / 255.0f, (rgb >> 8 & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, 1};
    for (size_t start = hexEnd; start < text.size();) {
        // Searching from start + 1 steps over the current sign. "#ffffff-20/50" darkens white to
        // 0.8, then halves all channels, leaving 0.4 at alpha 0.5.
        const size_t end = std::min(text.find_first_of("+-/", start + 1), text.size());
        const float share = parseNumber(text.substr(start + 1, end - start - 1), place_) / 100;
        switch (text[start]) {
            case '+': colour = mix(colour, Colour{1, 1, 1, 1} * colour.a, share); break;
            case '-': colour = mix(colour, Colour{0, 0, 0, colour.a}, share); break;
            case '/': colour = colour * share; break;
            default: fail("\"" + text + "\" is not a colour");
        }
        start = end;
    }
    return colour;
}

}  // namespace packager
