#include "engine/layout/Element.h"

#include <algorithm>

#include "engine/platform/Files.h"
#include "engine/platform/Sax.h"

namespace engine::layout {
namespace {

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
        if (open_.size() < 2) return;
        Element closed = std::move(open_.back());
        open_.pop_back();
        open_.back().children.push_back(std::move(closed));
    }

    void text(std::string_view piece) override {
        const bool blank = piece.find_first_not_of(" \t\r\n") == std::string_view::npos;
        if (!blank && !open_.empty()) strayText_ = open_.back().place;
    }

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

// Every element is asked for some forty names at each opening, most of which it lacks.
const Attribute* Element::find(std::string_view name) const {
    if (name.empty()) return nullptr;
    if (const uint64_t known = initials.bits(); known && !(known & Initials::bitOf(name))) return nullptr;
    for (const Attribute& attribute : attributes) {
        const std::string& own = attribute.name;
        if (own.size() == name.size() && own[0] == name[0] && own == name) return &attribute;
    }
    return nullptr;
}

const std::string& Element::operator[](std::string_view name) const {
    static const std::string none;
    const Attribute* attribute = find(name);
    return attribute ? attribute->value : none;
}

const Attribute& Element::require(std::string_view name) const {
    const Attribute* attribute = find(name);
    if (!attribute) place.fail("<{}> needs the attribute {}", kind, name);
    return *attribute;
}

void Element::noteInitials() {
    uint64_t bits = 0;
    for (const Attribute& attribute : attributes) {
        if (!attribute.name.empty()) bits |= Initials::bitOf(attribute.name);
    }
    initials.set(bits);
    for (Element& child : children) child.noteInitials();
    for (Element& timeline : timelines) timeline.noteInitials();
}

void Element::set(Attribute attribute) {
    take(attribute.name);
    attributes.push_back(std::move(attribute));
}

std::string Element::take(std::string_view name) {
    const auto found = std::ranges::find(attributes, name, &Attribute::name);
    if (found == attributes.end()) return {};
    std::string value = std::move(found->value);
    attributes.erase(found);
    return value;
}

Element parseFile(const std::string& path, const Place* wantedAt) {
    const std::optional<std::string> document = files().read(path);
    if (!document && wantedAt) wantedAt->fail("missing layout {}", path);
    if (!document) throw LayoutError{"missing layout " + path};

    TreeBuilder builder(path);
    if (const auto error = parseXml(*document, builder)) throw LayoutError{error->describe(path)};
    return builder.takeRoot();
}

}  // namespace engine::layout
