// Reads the values of layout attributes. One that is malformed is an error at its line.
#pragma once

#include <array>
#include <initializer_list>
#include <optional>

#include "engine/core/Geometry.h"
#include "engine/layout/Element.h"

namespace engine::layout {

/// The pieces between separators, without the blanks around them.
std::vector<std::string_view> split(std::string_view text, char separator);
std::vector<std::string_view> words(std::string_view text);
std::optional<int> toInteger(std::string_view text);

/// Defined for bool, int, float, uint8_t (an opacity), Color, Length, Side, Edges, and for the pairs
/// Point, Size and LengthPair, where one value stands for both.
template <class T>
T parse(const Attribute& attribute);

/// Keeps the value of an attribute whose name says its type, if its text reads as one.
void readAhead(const Attribute& attribute);

template <class T>
std::optional<T> read(const Element& element, Key name) {
    const Attribute* attribute = element.find(name);
    return attribute ? std::optional(parse<T>(*attribute)) : std::nullopt;
}

template <class T>
T read(const Element& element, Key name, T fallback) {
    return read<T>(element, name).value_or(fallback);
}

/// The value that the attribute's word stands for.
template <class T>
T choose(const Element& element, Key name, T fallback,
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
std::string readText(const Element& element, Key name);

}  // namespace engine::layout
