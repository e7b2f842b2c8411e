/*
 * Ties each element name to the function that makes its node and to the attributes it takes.
 * Expansion checks names and attributes against this table, and the first pass of reading calls
 * the build function before it reads placement and looks, so a builder sets defaults on the box.
 * Classes registered at run time are kept apart and come in only through a container's class
 * attribute.
 */
#include "engine/layout/Kinds.h"

#include <map>

#include "engine/controls/Menu.h"
#include "engine/layout/Values.h"
#include "engine/nodes/ColorLayer.h"
#include "engine/nodes/Sprite.h"

namespace engine::layout {
namespace {

// Made at first use, so classes can be registered during static initialization. std::less<> allows
// a search by string_view.
auto& classFactories() {
    static std::map<std::string, std::function<Ref<Node>()>, std::less<>> factories;
    return factories;
}

// A class comes first, then a frame picture, then a bare node. A class that is unknown and a
// factory that returns null are rejected alike.
Ref<Node> makeContainer(const Element& element) {
    if (const Attribute* name = element.find("class")) {
        const auto found = classFactories().find(name->value);
        Ref<Node> node = found != classFactories().end() ? found->second() : nullptr;
        if (!node) name->reject("a registered class");
        return node;
    }
    if (Ref<Node> background = makeNinePatch(element, "frame")) return background;
    return make<Node>();
}

// A template, so that each flow yields a plain function whose address fits the table.
template <Flow flow>
void buildContainer(Box& box, const Element& element) {
    box.node = makeContainer(element);
    box.flow = flow;
}

template <class T>
void buildPlain(Box& box, const Element&) {
    box.node = make<T>();
}

void buildRect(Box& box, const Element& element) {
    const auto rect = make<ColorLayer>();
    rect->setCoversScreen(choose(element, "cover", false, {{"box", false}, {"screen", true}}));
    box.node = rect;
}

// The empty resize stops assemble from giving the node the box's size. With the origin at the
// centre, a child placed at 70,40 in an area of 100 by 60 ends up at 20,10.
void buildSpot(Box& box, const Element&) {
    box.node = make<Node>();
    box.originAtCenter = true;
    box.resize = [](const Box&) {};
}

void buildSpacer(Box& box, const Element& element) {
    box.node = make<Node>();
    // One given side is enough to stop the filling on both axes.
    if (element.has("width") || element.has("height")) return;
    for (Extent& extent : box.extent) extent.mode = Extent::Mode::fill;
}

// Neither style nor slot is listed, since applyAttributes handles them itself. The space that ends
// a piece matters: adjacent literals are joined, and two names would become one.
constexpr std::string_view commonAttributes =
    "name id tag z size width height minWidth minHeight grow dock margin offset float pos anchor visible "
    "scale rotation color opacity clip priority flow gap padding align spread columns closeUp";
constexpr std::string_view containerAttributes = "frame insets class";
constexpr std::string_view buttonAttributes =
    "tap text fontSize bold outline outlineWidth textColor disabledTextColor icon iconSize frame "
    "pressedFrame "
    "disabledFrame insets enabled selected zoom swallow sound";

// Some names share a builder, such as column and panel, yet the default style is looked up by name
// and can differ.
constexpr Kind kinds[] = {
    {"node", buildContainer<Flow::stack>, containerAttributes},
    {"stack", buildContainer<Flow::stack>, containerAttributes},
    {"row", buildContainer<Flow::row>, containerAttributes},
    {"column", buildContainer<Flow::column>, containerAttributes},
    {"panel", buildContainer<Flow::column>, containerAttributes},
    {"grid", buildContainer<Flow::grid>, containerAttributes},
    {"spot", buildSpot, ""},
    {"spacer", buildSpacer, ""},
    {"layer", buildPlain<Layer>, ""},
    {"rect", buildRect, "cover"},
    {"menu", buildPlain<Menu>, "swallow"},
    {"sprite", buildSprite, "frame fit flipX flipY blend"},
    {"label", buildLabel, "text fontSize bold outline outlineWidth wrap lines maxLines"},
    {"digits", buildDigits, "frame cell first text"},
    {"progress", buildProgress, "frame insets percent from"},
    {"particles", buildParticles,
     "frame count life speed angle arc gravity area startSize endSize endColor duration blend"},
    {"button", buildButton, buttonAttributes},
    {"item", buildItem, buttonAttributes},
    {"shield", buildShield, "tap"},
    {"editbox", buildEditBox,
     "frame insets text placeholder fontSize textColor placeholderColor maxLength password input"},
    {"switch", buildSwitch,
     "tap on MaskFrame onFrame offFrame thumbFrame onLabelstring offstring onfontSize offfontSize "
     "onfontName offfontName oncolor zoomOnTouchDown"},
    {"scroll", buildScroll, "direction bounce swallow"},
};

}  // namespace

// Compares whole words. The common list is split once and kept, the kind's own at each call.
bool Kind::accepts(std::string_view attribute) const {
    static const std::vector<std::string_view> common = words(commonAttributes);
    return std::ranges::count(common, attribute) || std::ranges::count(words(attributes), attribute);
}

// Null for an unknown name; otherwise points into the constant table, so the pointer stays valid.
const Kind* findKind(std::string_view name) {
    const Kind* found = std::ranges::find(kinds, name, &Kind::name);
    return found == std::end(kinds) ? nullptr : found;
}

bool anyKindAccepts(std::string_view attribute) {
    return std::ranges::any_of(kinds, [&](const Kind& kind) { return kind.accepts(attribute); });
}

void setClassFactory(std::string_view name, std::function<Ref<Node>()> factory) {
    // Erased first because emplace would leave an existing entry as it is; registering a name
    // again thus replaces its factory.
    classFactories().erase(std::string(name));
    if (factory) classFactories().emplace(name, std::move(factory));
}

}  // namespace engine::layout
