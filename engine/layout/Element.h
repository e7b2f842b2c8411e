// An element of a layout file, and the error that ends the reading of one.
#pragma once

#include <fmt/core.h>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Geometry.h"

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

/// Thrown inside the reader only; readLayout logs it.
struct LayoutError {
    std::string message;
};

struct Place {
    std::shared_ptr<const std::string> file;
    int line = 0;

    std::string describe() const;
    bool operator==(const Place&) const = default;

    template <class... Args>
    [[noreturn]] void fail(fmt::format_string<Args...> pattern, Args&&... args) const {
        throw LayoutError{describe() + ": " + fmt::vformat(pattern, fmt::make_format_args(args...))};
    }
};

/// What an attribute's text says, once it has been read as one of these.
using ReadValue = std::variant<std::monostate, bool, int, float, uint8_t, Color, Length, LengthPair, Point,
                               Size, Side, Edges>;

/// The names that the reader asks for, numbered, so that a kept file's element finds its attributes by
/// number. A name missing here still works, by its letters.
inline constexpr std::string_view knownNames[] = {
    // Every element's.
    "name", "id", "tag", "z", "size", "width", "height", "minWidth", "minHeight", "grow", "dock", "margin",
    "offset", "float", "pos", "anchor", "visible", "scale", "rotation", "color", "opacity", "clip",
    "priority", "flow", "gap", "padding", "align", "spread", "columns", "closeUp",
    // Kinds'.
    "frame", "insets", "class", "tap", "text", "fontSize", "bold", "outline", "outlineWidth", "textColor",
    "disabledTextColor", "icon", "iconSize", "pressedFrame", "disabledFrame", "enabled", "selected", "zoom",
    "swallow", "sound", "fit", "flipX", "flipY", "blend", "wrap", "lines", "maxLines", "cell", "first",
    "percent", "from", "count", "life", "speed", "angle", "arc", "gravity", "area", "startSize", "endSize",
    "endColor", "duration", "placeholder", "placeholderColor", "maxLength", "password", "input", "on",
    "MaskFrame", "onFrame", "offFrame", "thumbFrame", "onLabelstring", "offstring", "onfontSize",
    "offfontSize", "onfontName", "offfontName", "oncolor", "zoomOnTouchDown", "direction", "bounce",
    // The reader's own, and timelines'.
    "slot", "style", "each", "index", "if", "unless", "file", "node", "at", "ease", "loop", "next", "length",
    "autoplay", "element", "value"};

/// An attribute's name as the reader asks for it. A name written in the code is numbered when the
/// program is compiled. Small enough to pass in registers, as the reader asks for names some forty times
/// an element.
class Key {
public:
    static constexpr uint8_t unnumbered = 0xff;

    consteval Key(const char* name)
        : letters_(name),
          size_(static_cast<uint32_t>(std::string_view(name).size())),
          number_(numberOf(name)) {}
    /// A name known only while the program runs, found by its letters. It must outlive the key.
    explicit Key(std::string_view name) : letters_(name.data()), size_(static_cast<uint32_t>(name.size())) {}

    std::string_view name() const { return {letters_, size_}; }
    uint8_t number() const { return number_; }

    static constexpr uint8_t numberOf(std::string_view name) {
        for (size_t number = 0; number < std::size(knownNames); ++number) {
            if (knownNames[number] == name) return static_cast<uint8_t>(number);
        }
        return unnumbered;
    }

private:
    const char* letters_;
    uint32_t size_;
    uint8_t number_ = unnumbered;
};

static_assert(sizeof(Key) <= 16);
static_assert(std::size(knownNames) <= 128, "numbers must fit the elements' masks");

struct Attribute {
    std::string name;
    /// Not changed once the attribute has been read.
    std::string value;
    /// Where it was written, which for a style's attribute is not where its element is.
    Place place;
    /// The value as last read: a file's elements are kept, and read again at every opening. A kept file's
    /// values of a known type are read when it is compiled.
    mutable ReadValue read;
    /// Its name's number, once its element is compiled.
    uint8_t number = Key::unnumbered;

    [[noreturn]] void reject(std::string_view expected) const;
};

struct Kind;

/// What the node of an element without a class is, known once one has been made: a kept file's node
/// is checked once rather than at every opening.
struct MadeNode {
    bool known = false;
    bool layer = false;
    bool menu = false;
    bool menuItem = false;
    bool tappable = false;
};

struct Element {
    std::string kind;
    Place place;
    std::vector<Attribute> attributes;
    std::vector<Element> children;
    /// After expansion: whether this is the root of a file, and if so that file's timelines.
    bool isFileRoot = false;
    std::vector<Element> timelines;

    /// Of a compiled element, a numbered name that it lacks is answered here at once.
    const Attribute* find(Key name) const {
        const uint8_t number = name.number();
        if (!compiled || number == Key::unnumbered) return findByName(name.name());
        return (numbers[number / 64] >> number % 64 & 1) ? findNumbered(number) : nullptr;
    }
    bool has(Key name) const { return find(name) != nullptr; }
    /// Empty when the attribute is absent.
    const std::string& operator[](Key name) const;
    const Attribute& require(Key name) const;

    /// Adds the attribute, or replaces the one of its name.
    void set(Attribute attribute);
    /// Removes the attribute and returns its value.
    std::string take(std::string_view name);
    /// Numbers the names, reads the values of known types and finds the kinds, of this element and those
    /// inside it, once none of them changes any more. A value that does not read is left for the reader
    /// to reject where it asks for it. A change to the element undoes it.
    void compile();

    // Known once compiled.

    bool compiled = false;
    /// Which numbered names the attributes have.
    std::array<uint64_t, 2> numbers{};
    /// Null for timelines and keys.
    const Kind* compiledKind = nullptr;
    mutable MadeNode madeNode;

private:
    const Attribute* findNumbered(uint8_t number) const;
    const Attribute* findByName(std::string_view name) const;
};

/// The root element of a file. A missing one is blamed on `wantedAt`, if that is given.
Element parseFile(const std::string& path, const Place* wantedAt);

}  // namespace engine::layout
