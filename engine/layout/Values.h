// Reads the values of layout attributes. One that is malformed is an error at its line.
#pragma once

#include <array>
#include <initializer_list>
#include <optional>

#include "engine/core/Geometry.h"
#include "engine/layout/Element.h"

namespace engine::layout {

/// Points plus a fraction of the parent.
struct Length {
    float points = 0;
    float fraction = 0;

    float within(float parent) const { return points + fraction * parent; }
};

using LengthPair = std::array<Length, 2>;

/// Across: 0 is left, 1 is right. Down: 0 is top, 1 is bottom. "left" says nothing about down.
using Side = std::array<std::optional<float>, 2>;

struct Edges {
    /// Left and top; right and bottom.
    std::array<float, 2> before{};
    std::array<float, 2> after{};

    float both(int axis) const { return before[axis] + after[axis]; }
};

/// The pieces between separators, without the blanks around them.
std::vector<std::string_view> split(std::string_view text, char separator);
std::vector<std::string_view> words(std::string_view text);
std::optional<int> toInteger(std::string_view text);

/// Defined for bool, int, float, uint8_t (an opacity), Color, Length, Side, Edges, and for the pairs
/// Point, Size and LengthPair, where one value stands for both.
template <class T>
T parse(const Attribute& attribute);

template <class T>
std::optional<T> read(const Element& element, std::string_view name) {
    const Attribute* attribute = element.find(name);
    return attribute ? std::optional(parse<T>(*attribute)) : std::nullopt;
}

template <class T>
T read(const Element& element, std::string_view name, T fallback) {
    return read<T>(element, name).value_or(fallback);
}

/// The value that the attribute's word stands for.
template <class T>
T choose(const Element& element, std::string_view name, T fallback,
         std::initializer_list<std::pair<std::string_view, T>> choices) {
    const Attribute* attribute = element.find(name);
    if (!attribute) return fallback;
    for (const auto& [word, value] : choices) {
        if (word == attribute->value) return value;
    }
    std::string expected = "one of";
    for (const auto& choice : choices) expected.append(" ").append(choice.first);
    attribute->reject(expected);
}

/// A side or a pair of fractions, as a node's anchor.
Point parseAnchor(const Attribute& attribute);
/// The attribute's text, with each "\n" turned into a line break.
std::string readText(const Element& element, std::string_view name);

}  // namespace engine::layout
