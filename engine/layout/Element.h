// An element of a layout file, and the error that ends the reading of one.
#pragma once

#include <fmt/core.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine::layout {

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

struct Attribute {
    std::string name;
    std::string value;
    /// Where it was written, which for a style's attribute is not where its element is.
    Place place;

    [[noreturn]] void reject(std::string_view expected) const;
};

struct Element {
    std::string kind;
    Place place;
    std::vector<Attribute> attributes;
    std::vector<Element> children;
    /// After expansion: whether this is the root of a file, and if so that file's timelines.
    bool isFileRoot = false;
    std::vector<Element> timelines;

    const Attribute* find(std::string_view name) const;
    bool has(std::string_view name) const { return find(name) != nullptr; }
    /// Empty when the attribute is absent.
    const std::string& operator[](std::string_view name) const;
    const Attribute& require(std::string_view name) const;

    /// Adds the attribute, or replaces the one of its name.
    void set(Attribute attribute);
    /// Removes the attribute and returns its value.
    std::string take(std::string_view name);
};

/// The root element of a file. A missing one is blamed on `wantedAt`, if that is given.
Element parseFile(const std::string& path, const Place* wantedAt);

}  // namespace engine::layout
