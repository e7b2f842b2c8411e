// The colours, styles and components that one layout file can use.
#pragma once

#include <map>

#include "engine/layout/Element.h"

namespace engine::layout {

class Definitions {
public:
    /// What is not defined here is looked up in `theme`, which must outlive this.
    explicit Definitions(const Definitions* theme = nullptr) : theme_(theme) {}

    /// Moves the definitions out of a root's children, following its imports. A later one of a name
    /// replaces an earlier one.
    void takeFrom(Element& root, int importDepth = 0);
    /// Takes in a file that holds nothing but definitions.
    void import(const std::string& path, const Place* wantedAt, int importDepth = 0);

    const Element* findComponent(const std::string& name) const { return find("component", name); }
    /// Attributes in the order in which they apply, those of a style's own styles first.
    std::vector<Attribute> defaultStyle(const std::string& kind) const;
    std::vector<Attribute> namedStyles(const Attribute& names) const;
    /// Replaces the name of a colour by its value.
    void resolveColor(Attribute& attribute) const;

private:
    void define(Element definition);
    const Element* find(const std::string& category, const std::string& name) const;
    void collect(const Element& style, std::vector<Attribute>& attributes, int depth) const;
    void collect(const Attribute& names, std::vector<Attribute>& attributes, int depth) const;

    const Definitions* theme_;
    /// By category and name.
    std::map<std::pair<std::string, std::string>, Element> entries_;
};

}  // namespace engine::layout
