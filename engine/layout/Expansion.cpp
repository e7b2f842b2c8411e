/*
 * Expands a parsed file into one tree of built-in elements. The expander takes the definitions out
 * of the source, then walks it recursively: each element is first multiplied into its copies, its
 * children are expanded before it, and the results are appended to the caller's list, where a
 * component leaves the roots of its body instead of itself. A scope hands variables, the timeline
 * list and a component's content down by reference, so these must outlive the calls beneath.
 * Included files run through the same expander and so share its limits.
 */
#include "engine/layout/Expansion.h"

#include <algorithm>

#include "engine/layout/Kinds.h"
#include "engine/layout/Substitution.h"
#include "engine/layout/Values.h"

namespace engine::layout {
namespace {

constexpr int deepestNesting = 64;
constexpr int mostElements = 20'000;

using Elements = std::vector<Element>;

/// The children given to a component, until its <content> elements have placed them.
struct Content {
    // Already expanded with the variables of the place where the component is used, not with the
    // component's parameters.
    Elements elements;
    std::vector<std::string> placedSlots;
};

/// What an element can see from where it is written.
struct Scope {
    const Definitions& definitions;
    Elements& timelines;
    const Variables& variables;
    // Null at the top of every file, so <content> in an included file cannot reach the children of
    // a component that includes it.
    Content* content;
    int depth;

    // Keeps a reference to `inner`, which must therefore live as long as the new scope.
    Scope inside(const Variables& inner) const { return {definitions, timelines, inner, content, depth + 1}; }
};

bool holdsColor(std::string_view attribute) {
    return attribute.ends_with("color") || attribute.ends_with("Color") || attribute == "outline";
}

/// `size` becomes a width and a height, so that a later attribute can replace either.
void assign(Element& element, Attribute attribute, const Definitions& definitions) {
    // An empty value leaves what earlier layers set, so passing on an empty parameter is the same
    // as leaving the attribute out.
    if (attribute.value.empty()) return;
    if (holdsColor(attribute.name)) definitions.resolveColor(attribute);
    if (attribute.name != "size") return element.set(std::move(attribute));

    // "40,20" gives width 40 and height 20; with "40" the front and the back are the same part, so
    // both become 40.
    const auto parts = split(attribute.value, ',');
    if (parts.size() > 2) attribute.reject("one length or two");
    element.set({"width", std::string(parts.front()), attribute.place});
    element.set({"height", std::string(parts.back()), attribute.place});
}

/// Lays the styles and then the attributes of `given` over those that the element has. A style may
/// serve several kinds of element, so whatever of it does not apply is passed over.
void applyAttributes(Element& element, const Element& given, const Definitions& definitions) {
    // The kind is known to exist: withDefaults has checked it, and roots of included files and
    // components came through there too.
    const Kind& kind = *findKind(element.kind);
    if (const Attribute* styles = given.find("style")) {
        for (Attribute& attribute : definitions.namedStyles(*styles)) {
            if (kind.accepts(attribute.name)) assign(element, std::move(attribute), definitions);
        }
    }
    for (const Attribute& attribute : given.attributes) {
        if (attribute.name == "style") continue;
        // A slot passes on any kind, because placeContent still has to match it and take it off.
        if (attribute.name != "slot" && !kind.accepts(attribute.name)) {
            attribute.place.fail("<{}> has no attribute {}", given.kind, attribute.name);
        }
        assign(element, attribute, definitions);
    }
}

class Expander {
public:
    explicit Expander(const Definitions& theme) : theme_(theme) {}

    Element expandFile(const std::string& path, const Place* wantedAt, int depth) {
        // `wantedAt` is null only for the outermost file, when no file is open yet, so it is not
        // dereferenced then.
        if (std::ranges::count(openFiles_, path)) wantedAt->fail("{} includes itself", path);
        Element source = parseFile(path, wantedAt);
        // Built on the theme alone: an included file does not see the definitions of the file that
        // includes it.
        Definitions definitions(&theme_);
        definitions.takeFrom(source);

        // Open only while its contents are expanded: a file may be included twice side by side,
        // but A including B including A fails.
        openFiles_.push_back(path);
        Elements timelines;
        Elements roots;
        expand(source, {definitions, timelines, {}, nullptr, depth}, roots);
        openFiles_.pop_back();

        // A root that repeats, or a component with two roots, leaves more than one here; a lone
        // timeline leaves none.
        if (roots.size() != 1) source.place.fail("a layout needs exactly one root");
        Element& root = roots.front();
        root.isFileRoot = true;
        for (Element& timeline : timelines) root.timelines.push_back(std::move(timeline));
        return std::move(root);
    }

private:
    void count(const Place& place, int depth) {
        // Also ends a component that uses itself, which openFiles_ cannot notice, as each use lies
        // deeper. Depth 64 passes, 65 fails.
        if (depth > deepestNesting)
            place.fail("elements are cyclic or nested more than {} deep", deepestNesting);
        if (++elements_ > mostElements) place.fail("the layout has more than {} elements", mostElements);
    }

    // Placed content is copied without going through expand, so its whole tree is counted here,
    // once for each placing.
    void countTree(const Element& element, int depth) {
        count(element.place, depth);
        for (const Element& child : element.children) countTree(child, depth + 1);
    }

    Elements expandChildren(const Element& source, const Scope& scope) {
        Elements children;
        for (const Element& child : source.children) expand(child, scope, children);
        return children;
    }

    void expand(const Element& source, const Scope& outer, Elements& out) {
        for (Copy& copy : makeCopies(source, outer.variables)) {
            count(source.place, outer.depth);
            const Scope scope = outer.inside(copy.variables);
            Element& given = copy.element;
            if (given.kind == "timeline") {
                addTimeline(std::move(given), source, scope);
            } else if (given.kind == "content") {
                placeContent(given, scope, out);
            } else {
                // Expanded from the source with this copy's variables, so children can differ from
                // copy to copy.
                given.children = expandChildren(source, scope);
                expandNode(std::move(given), scope, out);
            }
        }
    }

    void expandNode(Element given, const Scope& scope, Elements& out) {
        // Components are looked up before the built-in kinds.
        if (const Element* component = scope.definitions.findComponent(given.kind)) {
            return useComponent(*component, std::move(given), scope, out);
        }
        Element element = given.kind == "include" ? include(given, scope) : withDefaults(given, scope);
        // Comes after the defaults or the included root, so what is written on the element wins
        // over both.
        applyAttributes(element, given, scope.definitions);
        for (Element& child : given.children) element.children.push_back(std::move(child));
        out.push_back(std::move(element));
    }

    Element include(Element& given, const Scope& scope) {
        const std::string path = given.require("file").value;
        // Taken off before applyAttributes runs, which would reject it on the included root.
        given.take("file");
        return expandFile(path, &given.place, scope.depth);
    }

    static Element withDefaults(const Element& given, const Scope& scope) {
        if (!findKind(given.kind)) given.place.fail("unknown element <{}>", given.kind);
        Element element{given.kind, given.place};
        for (Attribute& attribute : scope.definitions.defaultStyle(given.kind)) {
            assign(element, std::move(attribute), scope.definitions);
        }
        return element;
    }

    void useComponent(const Element& component, Element given, const Scope& scope, Elements& out) {
        Variables parameters;
        // The component's attributes name its parameters and hold their defaults. With text="OK"
        // declared, a use with text="Buy" width="80" sets the parameter text to Buy, while width
        // stays in `given` and is laid over each root.
        for (const Attribute& parameter : component.attributes) {
            parameters[parameter.name] =
                given.has(Key(parameter.name)) ? given.take(parameter.name) : parameter.value;
        }
        Content content{std::move(given.children)};
        // The body sees the parameters alone, not the variables around the use.
        const Scope body{scope.definitions, scope.timelines, parameters, &content, scope.depth};
        for (Element& root : expandChildren(component, body)) {
            applyAttributes(root, given, scope.definitions);
            out.push_back(std::move(root));
        }
        // Only after the body is expanded is it known which slots were placed.
        for (const Element& child : content.elements) {
            if (std::ranges::count(content.placedSlots, child["slot"])) continue;
            child.place.fail("<{}> has no place for {}", given.kind,
                             child.has("slot") ? "the slot " + child["slot"] : "children");
        }
    }

    void placeContent(const Element& slot, const Scope& scope, Elements& out) {
        if (!scope.content) slot.place.fail("<content> stands outside a component");
        scope.content->placedSlots.push_back(slot["name"]);
        // Children are copied rather than moved, since several <content> elements may place the
        // same ones.
        for (const Element& child : scope.content->elements) {
            if (child["slot"] != slot["name"]) continue;
            countTree(child, scope.depth);
            out.emplace_back(child).take("slot");
            // A <content> with a slot of its own is a child of another component in the body, so
            // what it places must carry that slot there.
            if (const Attribute* onward = slot.find("slot")) out.back().set(*onward);
        }
    }

    void addTimeline(Element timeline, const Element& source, const Scope& scope) {
        for (const Element& key : source.children) {
            if (key.kind != "key") key.place.fail("a timeline holds keys, not <{}>", key.kind);
            for (Copy& copy : makeCopies(key, scope.variables)) {
                count(key.place, scope.depth);
                Element& added = timeline.children.emplace_back(Element{key.kind, key.place});
                // Values go through assign, so colours are resolved and empty values dropped, but
                // no kind checks their names.
                for (Attribute& value : copy.element.attributes)
                    assign(added, std::move(value), scope.definitions);
            }
        }
        // The timeline's own attributes do not pass through assign, so empty ones are dropped
        // here.
        std::erase_if(timeline.attributes,
                      [](const Attribute& attribute) { return attribute.value.empty(); });
        scope.timelines.push_back(std::move(timeline));
    }

    const Definitions& theme_;
    std::vector<std::string> openFiles_;
    // Runs on across included files; the limit holds for the whole result.
    int elements_ = 0;
};

}  // namespace

Element expandFile(const std::string& path, const Definitions& theme) {
    return Expander(theme).expandFile(path, nullptr, 0);
}

}  // namespace engine::layout
