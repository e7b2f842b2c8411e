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

struct Attribute {
    std::string name;
    /// Not changed once the attribute has been read.
    std::string value;
    /// Where it was written, which for a style's attribute is not where its element is.
    Place place;
    /// The value as last read: a file's elements are kept, and read again at every opening.
    mutable ReadValue read;

    [[noreturn]] void reject(std::string_view expected) const;
};

/// The first letters of an element's attribute names, so that asking for one that it lacks, as the reader
/// does some forty times an element, mostly ends at once. Known only on an element that no longer changes:
/// a copy starts without it.
class Initials {
public:
    Initials() = default;
    Initials(const Initials&) {}
    Initials& operator=(const Initials&) {
        bits_ = 0;
        return *this;
    }

    static uint64_t bitOf(std::string_view name) {
        return uint64_t{1} << (static_cast<uint8_t>(name[0]) % 63);
    }
    /// 0 while not known.
    uint64_t bits() const { return bits_; }
    void set(uint64_t bits) { bits_ = bits | uint64_t{1} << 63; }

private:
    uint64_t bits_ = 0;
};

struct Element {
    std::string kind;
    Place place;
    std::vector<Attribute> attributes;
    std::vector<Element> children;
    /// After expansion: whether this is the root of a file, and if so that file's timelines.
    bool isFileRoot = false;
    std::vector<Element> timelines;
    Initials initials;

    const Attribute* find(std::string_view name) const;
    bool has(std::string_view name) const { return find(name) != nullptr; }
    /// Empty when the attribute is absent.
    const std::string& operator[](std::string_view name) const;
    const Attribute& require(std::string_view name) const;

    /// Adds the attribute, or replaces the one of its name.
    void set(Attribute attribute);
    /// Removes the attribute and returns its value.
    std::string take(std::string_view name);
    /// Of this element and those inside it, once none of them changes any more.
    void noteInitials();
};

/// The root element of a file. A missing one is blamed on `wantedAt`, if that is given.
Element parseFile(const std::string& path, const Place* wantedAt);

}  // namespace engine::layout
