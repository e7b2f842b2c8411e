// One element of a table, as a plain value: its name, attributes and child elements in document order.
#pragma once

#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// The leading whole number of a text (blanks and one sign allowed), 0 when there is none.
int64_t parseInteger(std::string_view text);
/// The leading real number of a text, 0 when there is none.
double parseReal(std::string_view text);

/// A table's text as a T. Whole numbers are cut to T's width; a bool is "true" or any number but 0.
template <class T>
T parseValue(std::string_view text) {
    if constexpr (std::same_as<T, std::string>) {
        return T(text);
    } else if constexpr (std::same_as<T, bool>) {
        return text == "true" || parseInteger(text) != 0;
    } else if constexpr (std::floating_point<T>) {
        return static_cast<T>(parseReal(text));
    } else {
        return static_cast<T>(parseInteger(text));
    }
}

struct Zan_XmlAttribute {
    std::string name;
    std::string value;
};

/// Reads the attributes of a table in which they count only in a stated order. A name is compared with
/// the next attribute alone: a missing attribute is passed over, but one that is unknown or out of order
/// is not read, and neither is any after it.
class AttributeCursor {
public:
    explicit AttributeCursor(std::span<const Zan_XmlAttribute> attributes) : rest_(attributes) {}

    /// The next attribute's value if it has this name, else null.
    const std::string* take(std::string_view name) {
        if (rest_.empty() || rest_.front().name != name) return nullptr;
        const std::string* value = &rest_.front().value;
        rest_ = rest_.subspan(1);
        return value;
    }

    /// An attribute that is not next leaves its target as it was.
    template <class T>
    AttributeCursor& read(std::string_view name, T& target) {
        if (const std::string* value = take(name)) target = parseValue<T>(*value);
        return *this;
    }

private:
    std::span<const Zan_XmlAttribute> rest_;
};

struct Zan_XmlNode {
    std::string name;
    std::vector<Zan_XmlAttribute> attributes;
    std::vector<Zan_XmlNode> children;
    /// The element's own character data, without blanks that only stand between tags.
    std::string text;

    const Zan_XmlAttribute* findAttribute(std::string_view attribute) const;
    /// Empty when there is no such attribute.
    const std::string& queryAttributeByName(std::string_view attribute) const;

    /// `node.get<uint16_t>("id")`; zero or empty when there is no such attribute.
    template <class T>
    T get(std::string_view attribute) const {
        return parseValue<T>(queryAttributeByName(attribute));
    }

    /// `node.read("id", id).read("name", name)`; a missing attribute leaves its target as it was.
    template <class T>
    const Zan_XmlNode& read(std::string_view attribute, T& target) const {
        if (const auto* found = findAttribute(attribute)) target = parseValue<T>(found->value);
        return *this;
    }

    /// `node.inOrder().read("star", star).read("coin", coin)`
    AttributeCursor inOrder() const { return AttributeCursor(attributes); }

    const Zan_XmlNode* findChild(std::string_view child) const;
    /// The first child of that name; without one, logs it and answers this node.
    const Zan_XmlNode& operator[](std::string_view child) const;

    /// The descendants on a path of element names, "rewards|reward". The name "*" matches any element.
    std::vector<const Zan_XmlNode*> queryNodesByName(std::string_view path) const;

    /// Those descendants as records.
    template <class Row>
    std::vector<Row> rows(std::string_view path) const {
        std::vector<Row> rows;
        for (const Zan_XmlNode* node : queryNodesByName(path)) rows.emplace_back().init(*node);
        return rows;
    }

    void print() const;
};

/// A record that is filled from one element of a table.
template <class T>
concept Vey_ClientData = requires(T record, const Zan_XmlNode& node) { record.init(node); };
