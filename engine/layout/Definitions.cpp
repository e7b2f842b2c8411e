/*
 * Collects the colours, styles and components of a layout file and answers lookups by name.
 * Definitions enter through takeFrom, which passes each one to define and follows imports by way
 * of import, which calls takeFrom again. Lookups try the entries here first and then the theme.
 * Styles are flattened into lists by the two collect functions, which call each other to reach the
 * styles that a style builds on.
 */
#include "engine/layout/Definitions.h"

#include "engine/layout/Kinds.h"
#include "engine/layout/Values.h"

namespace engine::layout {
namespace {

/// How far imports, styles and colours may refer to others of their sort; a cycle ends here too.
constexpr int longestChain = 8;

void checkStyle(const Element& style) {
    for (const Attribute& attribute : style.attributes) {
        if (attribute.name == "style" || anyKindAccepts(attribute.name)) continue;
        attribute.place.fail("no element has an attribute {}", attribute.name);
    }
}

}  // namespace

void Definitions::takeFrom(Element& root, int importDepth) {
    std::vector<Element> others;
    for (Element& child : root.children) {
        if (child.kind == "import") {
            // The root counts as depth 0, so eight imports may nest and the ninth fails. A file
            // that imports itself ends here as well.
            if (importDepth >= longestChain) child.place.fail("imports are cyclic or nested too deeply");
            import(child.require("file").value, &child.place, importDepth + 1);
        } else if (child.kind == "color" || child.kind == "style" || child.kind == "component") {
            // Definitions are taken in document order, with an import's at the place of its tag,
            // so those written after an import replace its own.
            define(std::move(child));
        } else {
            others.push_back(std::move(child));
        }
    }
    root.children = std::move(others);
}

void Definitions::import(const std::string& path, const Place* wantedAt, int importDepth) {
    Element root = parseFile(path, wantedAt);
    takeFrom(root, importDepth);
    // takeFrom leaves behind just what it did not recognise, so anything still here is an error.
    for (const Element& child : root.children) child.place.fail("<{}> is no definition", child.kind);
}

void Definitions::define(Element definition) {
    const bool isDefault = definition.kind == "style" && definition.has("element");
    const Key key = definition.has("element") ? Key("element") : Key("name");
    // The name is copied because take erases the attribute it comes from. It has to go, or collect
    // would hand a style's own name or element on to whatever uses the style.
    const std::string name = definition.require(key).value;
    definition.take(key.name());

    if (definition.kind == "color") definition.require("value");
    if (definition.kind == "style") checkStyle(definition);
    if (isDefault && !findKind(name)) definition.place.fail("unknown element <{}>", name);
    // A component may not take the name of a built-in element.
    if (definition.kind == "component" && findKind(name)) definition.place.fail("<{}> is built in", name);

    // Default styles have a category of their own, so a style for an element and a style named
    // like that element can coexist.
    const std::string category = isDefault ? "default" : definition.kind;
    entries_.insert_or_assign({category, name}, std::move(definition));
}

const Element* Definitions::find(const std::string& category, const std::string& name) const {
    const auto found = entries_.find({category, name});
    if (found != entries_.end()) return &found->second;
    return theme_ ? theme_->find(category, name) : nullptr;
}

std::vector<Attribute> Definitions::defaultStyle(const std::string& kind) const {
    // The theme's attributes come first and this file's follow, adding to them rather than
    // replacing the list. The theme looks up its base styles among its own definitions, not in
    // this file.
    std::vector<Attribute> attributes = theme_ ? theme_->defaultStyle(kind) : std::vector<Attribute>();
    const auto own = entries_.find({"default", kind});
    if (own != entries_.end()) collect(own->second, attributes, 0);
    return attributes;
}

std::vector<Attribute> Definitions::namedStyles(const Attribute& names) const {
    std::vector<Attribute> attributes;
    collect(names, attributes, 0);
    return attributes;
}

void Definitions::collect(const Attribute& names, std::vector<Attribute>& attributes, int depth) const {
    if (depth >= longestChain) names.place.fail("styles are cyclic or nested too deeply");
    for (const std::string_view name : words(names.value)) {
        const Element* style = find("style", std::string(name));
        if (!style) names.place.fail("unknown style {}", name);
        // Depth grows by one for each style followed by name, so a style that names itself fails
        // after eight rounds.
        collect(*style, attributes, depth + 1);
    }
}

void Definitions::collect(const Element& style, std::vector<Attribute>& attributes, int depth) const {
    // Bases go first. If a base sets fontSize 20 and the style itself 30, the list holds 20 and
    // then 30; duplicates stay, and the order tells which applies last.
    if (const Attribute* bases = style.find("style")) collect(*bases, attributes, depth);
    for (const Attribute& attribute : style.attributes) {
        if (attribute.name != "style") attributes.push_back(attribute);
    }
}

void Definitions::resolveColor(Attribute& attribute) const {
    for (int step = 0; step < longestChain; ++step) {
        const Element* color = find("color", attribute.value);
        // A value that names no colour is taken as final, so a literal colour passes unchanged. A
        // cycle simply stops after eight steps, without an error.
        if (!color) return;
        attribute.value = (*color)["value"];
    }
}

}  // namespace engine::layout
