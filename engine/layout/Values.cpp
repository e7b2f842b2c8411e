/*
 * Turns the text of attributes into typed values, with one parseText for each type on top of
 * shared helpers for numbers, lengths, pairs and bytes. parse answers from attribute.read when
 * that already holds the type asked for, and otherwise parses and stores the result there.
 * readAhead fills the same slot early, picking the type by the attribute's name, and drops errors
 * so that they surface when the value is asked for. Malformed text goes to reject, and the code
 * after such a call relies on its not returning.
 */
#include "engine/layout/Values.h"

#include <charconv>
#include <cstdlib>

namespace engine::layout {
namespace {

/// Far beyond any screen, yet safe to add up and to convert to an integer.
constexpr float largestNumber = 1e6f;

// Takes off spaces only; tabs and line breaks stay part of the text.
std::string_view trim(std::string_view text) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    while (text.ends_with(' ')) text.remove_suffix(1);
    return text;
}

float number(std::string_view text, const Attribute& source, std::string_view expected) {
    // strtof needs a terminating zero, which a view into a longer text does not have.
    const std::string terminated(trim(text));
    char* end = nullptr;
    const float value = std::strtof(terminated.c_str(), &end);
    // Empty text needs its own test, because strtof then stops at the terminator just as after a
    // good number. The range test is negated so that it also turns away NaN, for which every
    // ordering comparison is false.
    if (terminated.empty() || *end != '\0' || !(std::abs(value) <= largestNumber)) source.reject(expected);
    return value;
}

Length length(std::string_view text, const Attribute& source) {
    constexpr std::string_view expected = "a length such as 120, 50% or 100%-40";
    const size_t percent = text.find('%');
    // Without a percent sign the whole text is the fixed part.
    if (percent == std::string_view::npos) return {number(text, source, expected)};
    const std::string_view rest = text.substr(percent + 1);
    // The fixed part comes first, then the share as a fraction: "100%-40" gives -40 and 1, and
    // "50%" gives 0 and 0.5. The sign belongs to the number, so "-40" is read as it stands.
    return {rest.empty() ? 0 : number(rest, source, expected),
            number(text.substr(0, percent), source, expected) / 100};
}

std::array<std::string_view, 2> pair(const Attribute& attribute) {
    const auto parts = split(attribute.value, ',');
    if (parts.size() > 2) attribute.reject("one value or two");
    // split returns at least one piece, so front and back exist; for a single value they are the
    // same piece, and "5" gives 5 and 5.
    return {parts.front(), parts.back()};
}

uint8_t byte(std::string_view text, const Attribute& source, std::string_view expected) {
    const std::optional<int> value = toInteger(text);
    // The range is checked on the int, since the cast below would turn 256 into 0.
    if (!value || *value < 0 || *value > UINT8_MAX) source.reject(expected);
    return static_cast<uint8_t>(*value);
}

}  // namespace

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    // The comparison includes the end of the text, so that empty text gives one empty piece and
    // "a," gives "a" and an empty one. Callers count on never getting an empty list.
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find(separator, start), text.size());
        pieces.push_back(trim(text.substr(start, end - start)));
        start = end + 1;
    }
    return pieces;
}

std::vector<std::string_view> words(std::string_view text) {
    auto pieces = split(text, ' ');
    // Two blanks in a row leave an empty piece between them, as do blanks at either end.
    std::erase(pieces, std::string_view());
    return pieces;
}

// Accepts a number only if it takes up the whole text: "12px", " 12", empty text and a value too
// large for int all give nothing. The plus sign is removed by hand because from_chars does not
// take one.
std::optional<int> toInteger(std::string_view text) {
    if (text.starts_with('+')) text.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return {};
    return value;
}

/// Reads the text each time; parse keeps what this answers.
template <class T>
T parseText(const Attribute& attribute);

template <>
bool parseText(const Attribute& attribute) {
    if (attribute.value != "true" && attribute.value != "false") attribute.reject("true or false");
    return attribute.value == "true";
}

template <>
int parseText(const Attribute& attribute) {
    const std::optional<int> value = toInteger(attribute.value);
    if (!value) attribute.reject("a whole number");
    return *value;
}

template <>
float parseText(const Attribute& attribute) {
    return number(attribute.value, attribute, "a number");
}

template <>
uint8_t parseText(const Attribute& attribute) {
    return byte(attribute.value, attribute, "a whole number from 0 to 255");
}

template <>
Color parseText(const Attribute& attribute) {
    constexpr std::string_view expected = "a colour of the theme, #rrggbb or r,g,b";
    const std::string& text = attribute.value;
    if (text.starts_with('#') && text.size() == std::string_view("#rrggbb").size()) {
        uint32_t rgb = 0;
        const char* end = text.data() + text.size();
        // from_chars stops at the first character that is not a hexadecimal digit, so stopping
        // short of the end means a malformed colour.
        if (std::from_chars(text.data() + 1, end, rgb, 16).ptr != end) attribute.reject(expected);
        // The casts keep the lowest eight bits of each shift: "#ff8000" gives 255, 128 and 0.
        return {static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8), static_cast<uint8_t>(rgb)};
    }
    const auto parts = split(text, ',');
    if (parts.size() != 3) attribute.reject(expected);
    return {byte(parts[0], attribute, expected), byte(parts[1], attribute, expected),
            byte(parts[2], attribute, expected)};
}

template <>
Length parseText(const Attribute& attribute) {
    return length(attribute.value, attribute);
}

template <>
LengthPair parseText(const Attribute& attribute) {
    const auto [x, y] = pair(attribute);
    return {length(x, attribute), length(y, attribute)};
}

template <>
Point parseText(const Attribute& attribute) {
    const auto [x, y] = pair(attribute);
    return {number(x, attribute, "numbers"), number(y, attribute, "numbers")};
}

template <>
Size parseText(const Attribute& attribute) {
    const Point point = parseText<Point>(attribute);
    return {point.x, point.y};
}

template <>
Side parseText(const Attribute& attribute) {
    // The first entry is horizontal and the second vertical, each from 0 at the left or top to 1
    // at the right or bottom. A direction that is not named stays unset, so "left" says nothing
    // about the vertical.
    Side side;
    bool centered = false;
    for (const std::string_view word : split(attribute.value, '-')) {
        if (word == "left" || word == "right") {
            side[0] = word == "left" ? 0 : 1;
        } else if (word == "top" || word == "bottom") {
            side[1] = word == "top" ? 0 : 1;
        } else if (word == "center") {
            centered = true;
        } else {
            attribute.reject("a side such as center, left or top-right");
        }
    }
    // "center" fills only what the other words left open, in whatever order they come:
    // "center-left" gives 0 and 0.5, and "center" alone gives 0.5 twice.
    return centered ? Side{side[0].value_or(0.5f), side[1].value_or(0.5f)} : side;
}

template <>
Edges parseText(const Attribute& attribute) {
    constexpr std::string_view expected = "one number, x,y or left,top,right,bottom";
    const auto parts = split(attribute.value, ',');
    // Three values are refused because the wrap-around below would use the first one again for the
    // bottom.
    if (parts.size() == 3 || parts.size() > 4) attribute.reject(expected);
    // The index wraps around the values given: "10" serves all four edges, and "10,20" gives 10
    // for left and right and 20 for top and bottom.
    const auto edge = [&](size_t index) { return number(parts[index % parts.size()], attribute, expected); };
    return {{edge(0), edge(1)}, {edge(2), edge(3)}};
}

template <class T>
T parse(const Attribute& attribute) {
    // The kept value counts only if it has the type asked for. Asking for another type parses the
    // text again and replaces what was kept.
    if (const T* kept = std::get_if<T>(&attribute.read)) return *kept;
    const T value = parseText<T>(attribute);
    attribute.read = value;
    return value;
}

// The body of parse is in this file alone, so a type that other files parse needs an instantiation
// here as well as a parseText.
template bool parse(const Attribute&);
template int parse(const Attribute&);
template float parse(const Attribute&);
template uint8_t parse(const Attribute&);
template Color parse(const Attribute&);
template Length parse(const Attribute&);
template LengthPair parse(const Attribute&);
template Point parse(const Attribute&);
template Size parse(const Attribute&);
template Side parse(const Attribute&);
template Edges parse(const Attribute&);

namespace {

using ReadAhead = void (*)(const Attribute&);

// Gives the parsers of all types one signature, so that a single table can hold them.
template <class T>
void keep(const Attribute& attribute) {
    attribute.read = parseText<T>(attribute);
}

/// The type that the reader asks for each of these names as.
constexpr std::pair<std::string_view, ReadAhead> types[] = {
    {"tag", keep<int>},
    {"z", keep<int>},
    {"visible", keep<bool>},
    {"scale", keep<Point>},
    {"rotation", keep<float>},
    {"color", keep<Color>},
    {"opacity", keep<uint8_t>},
    {"clip", keep<bool>},
    {"priority", keep<int>},
    {"swallow", keep<bool>},
    {"width", keep<Length>},
    {"height", keep<Length>},
    {"minWidth", keep<float>},
    {"minHeight", keep<float>},
    {"grow", keep<float>},
    {"margin", keep<Edges>},
    {"dock", keep<Side>},
    {"pos", keep<LengthPair>},
    {"float", keep<bool>},
    {"offset", keep<LengthPair>},
    {"columns", keep<int>},
    {"gap", keep<Point>},
    {"padding", keep<Edges>},
    {"align", keep<Side>},
    {"spread", keep<bool>},
    {"closeUp", keep<bool>},
    {"insets", keep<Edges>},
    {"fontSize", keep<float>},
    {"bold", keep<bool>},
    {"outline", keep<Color>},
    {"outlineWidth", keep<float>},
    {"textColor", keep<Color>},
    {"disabledTextColor", keep<Color>},
    {"iconSize", keep<Size>},
    {"enabled", keep<bool>},
    {"selected", keep<bool>},
    {"zoom", keep<bool>},
    {"flipX", keep<bool>},
    {"flipY", keep<bool>},
    {"wrap", keep<bool>},
    {"lines", keep<int>},
    {"maxLines", keep<int>},
    {"cell", keep<Size>},
    {"percent", keep<float>},
    {"maxLength", keep<int>},
    {"password", keep<bool>},
    {"placeholderColor", keep<Color>},
    {"bounce", keep<bool>},
    {"at", keep<float>},
    {"length", keep<float>},
    {"loop", keep<bool>},
};

}  // namespace

void readAhead(const Attribute& attribute) {
    // Built on the first call, then indexed by the attribute's number without comparing names.
    // Names that the list above leaves out keep a null entry and are not read ahead.
    static const auto byNumber = [] {
        std::array<ReadAhead, std::size(knownNames)> table{};
        for (const auto& [name, read] : types) table.at(Key::numberOf(name)) = read;
        return table;
    }();
    if (attribute.number >= byNumber.size() || !byNumber[attribute.number]) return;
    // Words that some of them take in place of a value.
    if (attribute.value == "auto" || attribute.value == "fill" || attribute.value == "none") return;
    try {
        byNumber[attribute.number](attribute);
    } catch (const LayoutError&) {
        // Rejected where the reader asks for it, with the reader's words.
    }
}

Point parseAnchor(const Attribute& attribute) {
    // A digit anywhere means a pair of fractions; otherwise the text is read as a side.
    if (attribute.value.find_first_of("0123456789") != std::string::npos) return parse<Point>(attribute);
    const Side side = parse<Side>(attribute);
    // A side counts from the top and the anchor from the bottom, hence the flip: "top" gives 0.5
    // and 1, "left" gives 0 and 0.5.
    return {side[0].value_or(0.5f), 1 - side[1].value_or(0.5f)};
}

std::string readText(const Element& element, Key name) {
    std::string text = element[name];
    // The search resumes at the spot just replaced. The line break there cannot match again, so
    // the loop ends.
    for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at)) {
        text.replace(at, 2, "\n");
    }
    return text;
}

}  // namespace engine::layout
