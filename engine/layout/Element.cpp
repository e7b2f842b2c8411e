/*
 * Reads a layout file into a tree of elements and serves the lookups on their attributes.
 * parseFile feeds the document to a TreeBuilder, whose callbacks assemble the tree, and then takes
 * the root from it. compile numbers the attribute names and fills the bit masks by which find
 * answers quickly. set and take clear the compiled flag, after which find compares names until
 * compile runs again.
 */
#include "engine/layout/Element.h"

#include <algorithm>

#include "engine/layout/Kinds.h"
#include "engine/layout/Values.h"
#include "engine/platform/Files.h"
#include "engine/platform/Sax.h"

namespace engine::layout {
namespace {

// Keeps the elements that are still open as a stack, the innermost last. The places of one file
// share a single copy of its path.
class TreeBuilder : public SaxHandler {
public:
    explicit TreeBuilder(const std::string& path) : file_(std::make_shared<const std::string>(path)) {}

    void startElement(const SaxElement& tag) override {
        Element& element = open_.emplace_back(Element{std::string(tag.name), {file_, tag.line}});
        for (const auto& [name, value] : tag.attributes) {
            element.attributes.push_back({std::string(name), std::string(value), element.place});
        }
    }

    void endElement(std::string_view) override {
        // The root stays on the stack when its tag closes, for takeRoot to collect.
        if (open_.size() < 2) return;
        Element closed = std::move(open_.back());
        open_.pop_back();
        open_.back().children.push_back(std::move(closed));
    }

    void text(std::string_view piece) override {
        const bool blank = piece.find_first_not_of(" \t\r\n") == std::string_view::npos;
        // Only noted here and raised in takeRoot, so a syntax error is reported first. The place
        // is that of the enclosing tag; blank text between tags is ignored.
        if (!blank && !open_.empty()) strayText_ = open_.back().place;
    }

    // Moves the root out, so it can be called only once, after parsing has succeeded.
    Element takeRoot() {
        if (open_.empty()) Place{file_, 1}.fail("no root element");
        if (strayText_) strayText_->fail("text between tags; it belongs in a text attribute");
        return std::move(open_.front());
    }

private:
    std::shared_ptr<const std::string> file_;
    std::vector<Element> open_;
    std::optional<Place> strayText_;
};

}  // namespace

std::string Place::describe() const {
    return fmt::format("{}:{}", *file, line);
}

void Attribute::reject(std::string_view expected) const {
    place.fail("{}=\"{}\": expected {}", name, value, expected);
}

const Attribute* Element::findNumbered(uint8_t number) const {
    for (const Attribute& attribute : attributes) {
        if (attribute.number == number) return &attribute;
    }
    return nullptr;
}

const Attribute* Element::findByName(std::string_view name) const {
    if (name.empty()) return nullptr;
    for (const Attribute& attribute : attributes) {
        if (attribute.name == name) return &attribute;
    }
    return nullptr;
}

const std::string& Element::operator[](Key name) const {
    // Static, so that the reference returned for an absent attribute stays valid.
    static const std::string none;
    const Attribute* attribute = find(name);
    return attribute ? attribute->value : none;
}

const Attribute& Element::require(Key name) const {
    const Attribute* attribute = find(name);
    // fail throws, so the pointer is never null below.
    if (!attribute) place.fail("<{}> needs the attribute {}", kind, name.name());
    return *attribute;
}

void Element::compile() {
    // Cleared first, as an element may be compiled again after a change.
    numbers = {};
    for (Attribute& attribute : attributes) {
        attribute.number = Key::numberOf(attribute.name);
        if (attribute.number == Key::unnumbered) continue;
        // Number 70, for example, sets bit 6 of the second word. Names without a number get no bit
        // and are still found by their letters.
        numbers[attribute.number / 64] |= uint64_t{1} << attribute.number % 64;
        readAhead(attribute);
    }
    compiledKind = findKind(kind);
    madeNode = {};
    compiled = true;
    for (Element& child : children) child.compile();
    for (Element& timeline : timelines) timeline.compile();
}

void Element::set(Attribute attribute) {
    // Removing the old attribute first keeps one per name; the new one goes to the end of the
    // list.
    take(attribute.name);
    compiled = false;
    attributes.push_back(std::move(attribute));
}

std::string Element::take(std::string_view name) {
    const auto found = std::ranges::find(attributes, name, &Attribute::name);
    if (found == attributes.end()) return {};
    compiled = false;
    // The value is moved out before erase destroys the attribute. If the name is absent, the
    // element stays compiled.
    std::string value = std::move(found->value);
    attributes.erase(found);
    return value;
}

Element parseFile(const std::string& path, const Place* wantedAt) {
    const std::optional<std::string> document = files().read(path);
    // With a place to blame, the error points at the tag that asked for the file. Both branches
    // throw, so the document exists from here on.
    if (!document && wantedAt) wantedAt->fail("missing layout {}", path);
    if (!document) throw LayoutError{"missing layout " + path};

    TreeBuilder builder(path);
    if (const auto error = parseXml(*document, builder)) throw LayoutError{error->describe(path)};
    return builder.takeRoot();
}

}  // namespace engine::layout
