#include "engine/layout/Layout.h"

#include <unordered_map>

#include "engine/controls/Menu.h"
#include "engine/core/Log.h"
#include "engine/layout/Expansion.h"
#include "engine/layout/KeptArrangement.h"
#include "engine/layout/Kinds.h"
#include "engine/layout/TimelineReader.h"
#include "engine/layout/Track.h"
#include "engine/platform/Files.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

using namespace layout;

constexpr const char* themePath = "ccbfiles/theme.xml";

/// Shared, because an owner's callback may drop the cache while its file is being read.
using Expanded = std::shared_ptr<const Element>;

/// Bounds what a long run of windows that never closes keeps.
constexpr size_t mostFiles = 64;

/// A file made only of nodes that copy themselves, as built for one window size before any owner was told
/// of it. Every later opening copies it, which reads no attribute, arranges nothing and measures no text.
struct Prototype {
    Size window;
    Ref<Node> root;
    /// By their places in the order in which the tree is copied: the named nodes in the order of the file,
    /// and the roots of this file and of those it includes.
    std::vector<std::pair<size_t, std::string>> members;
    std::vector<size_t> fileRoots;
    size_t nodeCount = 0;
};

struct Cached {
    Expanded element;
    std::shared_ptr<const Prototype> prototype;
    /// False once the file has been found to hold a node that does not copy, or to need what a copy
    /// lacks: timelines, a class, a row that closes up.
    bool copies = true;
    /// The count of reads when it was last read.
    uint64_t lastRead = 0;
};

struct Cache {
    std::optional<Definitions> theme;
    std::map<std::string, Cached, std::less<>> files;
    uint64_t reads = 0;
    /// The count when unused files were last dropped.
    uint64_t readsAtDrop = 0;
};

/// Off only where a test compares the compiled files with the reading of their elements as they stand.
bool compiles = true;

Cache& cache() {
    static Cache instance;
    return instance;
}

const Definitions& theme() {
    std::optional<Definitions>& stored = cache().theme;
    if (!stored) {
        Definitions definitions;
        if (files().exists(themePath)) definitions.import(themePath, nullptr);
        stored = std::move(definitions);
    }
    return *stored;
}

/// A copy, since an owner's callback may drop the cache while the file is being read.
Cached expanded(std::string_view path) {
    Cache& stored = cache();
    if (const auto found = stored.files.find(path); found != stored.files.end()) {
        found->second.lastRead = ++stored.reads;
        return found->second;
    }
    const std::string name(path);
    const auto read = std::make_shared<Element>(expandFile(name, theme()));
    if (compiles) read->compile();
    Expanded element = read;
    if (stored.files.size() >= mostFiles) {
        stored.files.erase(std::ranges::min_element(stored.files, {},
                                                    [](const auto& file) { return file.second.lastRead; }));
    }
    return stored.files[name] = {.element = element, .copies = compiles, .lastRead = ++stored.reads};
}

/// A line of the theme or of an included file does not tell which layout was being read.
std::string namingFile(const std::string& message, std::string_view path) {
    return message.find(path) != std::string::npos ? message : fmt::format("{} (reading {})", message, path);
}

// First pass: a node for every element, with everything but its size and place.

void readLooks(Node& node, const Element& element) {
    if (const auto tag = read<int>(element, "tag")) node.setTag(*tag);
    if (const auto z = read<int>(element, "z")) node.setZOrder(*z);
    if (const auto visible = read<bool>(element, "visible")) node.setVisible(*visible);
    if (const auto scale = read<Point>(element, "scale")) node.setScale(scale->x, scale->y);
    if (const auto rotation = read<float>(element, "rotation")) node.setRotation(*rotation);
    if (const auto color = read<Color>(element, "color")) node.setColor(*color);
    if (const auto opacity = read<uint8_t>(element, "opacity")) node.setOpacity(*opacity);
    if (const auto clips = read<bool>(element, "clip")) node.setClipsChildren(*clips);
}

/// What the node is. A kept file's element without a class makes the same kind of node at every opening,
/// so that is asked once.
MadeNode madeNode(const Box& box) {
    const bool keeps = box.element && box.element->compiled && !box.element->has("class");
    if (keeps && box.element->madeNode.known) return box.element->madeNode;
    Node* node = box.node.get();
    const MadeNode made{true, dynamic_cast<Layer*>(node) != nullptr, dynamic_cast<Menu*>(node) != nullptr,
                        dynamic_cast<MenuItem*>(node) != nullptr, dynamic_cast<Tappable*>(node) != nullptr};
    if (keeps) box.element->madeNode = made;
    return made;
}

Box build(const Element& element, std::optional<int> priority) {
    if (const Attribute* slot = element.find("slot")) slot->place.fail("only a component's child has a slot");
    Box box{&element};
    (element.compiledKind ? element.compiledKind : findKind(element.kind))->build(box, element);
    readPlacement(box, element);
    readLooks(*box.node, element);
    box.made = madeNode(box);
    // The parts that the kind made itself.
    for (Box& part : box.children) part.made = madeNode(part);

    if (element.has("priority")) priority = read<int>(element, "priority");
    if (auto* layer = box.made.layer ? static_cast<Layer*>(box.node.get()) : nullptr) {
        if (priority) layer->setTouchPriority(*priority);
        if (const auto swallows = read<bool>(element, "swallow")) layer->setSwallowsTouches(*swallows);
    }
    box.children.reserve(element.children.size());
    for (const Element& child : element.children) box.children.push_back(build(child, priority));
    passFillUp(box, element);
    coverParentWithMenu(box, element);
    return box;
}

/// Authors cannot see a screen while they write it, so content that does not fit is pointed out.
void reportOverflow(const Box& box, std::string_view path) {
    for (const Axis axis : {across, down}) {
        if (box.overflow[axis] < 1 || !box.element || box.originAtCenter) continue;
        const std::string remark =
            fmt::format("{}: the content of <{}> is {:.0f} points too {}", box.element->place.describe(),
                        box.element->kind, box.overflow[axis], axis == across ? "wide" : "high");
        logInfo("{}", namingFile(remark, path));
    }
    for (const Box& child : box.children) reportOverflow(child, path);
}

// Second pass, after the arrangement: the nodes get their sizes, places, children and timelines.

/// The menu lies over the item's parent exactly, so the item's position means the same in both.
Ref<Node> inOwnMenu(const Ref<MenuItem>& item, Size parentSize) {
    const auto menu = make<Menu>();
    menu->setPosition({});
    menu->setContentSize(parentSize);
    menu->setZOrder(item->getZOrder());
    menu->setTouchPriority(item->getTouchPriority());
    menu->setSwallowsTouches(item->swallowsTouches());
    menu->addChild(item);
    return menu;
}

void settleAnchor(Box& box) {
    if (box.originAtCenter) box.anchor = {0.5f, 0.5f};
    if (box.element && !box.element->has("anchor")) {
        if (box.resizesLater[across])
            box.anchor.x = box.align[across].value_or(box.pos ? 0.5f : box.leaning[across]);
        if (box.resizesLater[down]) box.anchor.y = 1 - box.align[down].value_or(box.pos ? 0.5f : 0);
    }
    box.node->setIgnoresAnchor(false);
    box.node->setAnchor(box.anchor);
}

void assemble(Box& box, Size parentArea, bool inMenu) {
    box.resize ? box.resize(box) : box.node->setContentSize(box.ownSize());

    const Size area{box.area(across), box.area(down)};
    const Point origin = box.originAtCenter ? area.center() : Point{};
    Node* container = box.container ? box.container : box.node.get();
    if (box.made.layer) inMenu = box.made.menu;
    for (Box& child : box.children) {
        settleAnchor(child);
        child.node->setPosition(child.positionIn(area) - origin);
        assemble(child, area, inMenu);
        auto* item = inMenu || !child.made.menuItem ? nullptr : static_cast<MenuItem*>(child.node.get());
        container->addChild(item ? inOwnMenu(item, area) : child.node);
    }
    if (box.element && box.element->isFileRoot) {
        box.node->setAttachment(readTimelines(box, parentArea));
        box.autoplay = autoplayName(*box.element);
    }
}

/// A root lies at the origin, for its user to place, unless the file says where it goes in the window.
void placeRoot(Box& root, Size window) {
    const Element& element = *root.element;
    if (!element.has("anchor")) root.anchor = root.originAtCenter ? Point{0.5f, 0.5f} : Point{};
    root.node->setIgnoresAnchor(false);
    root.node->setAnchor(root.anchor);
    const bool placed = root.pos || element.has("dock") || element.has("margin");
    root.node->setPosition(placed ? root.positionIn(window) : root.offsetIn(window));
}

// Last pass, when nothing can fail any more: the owners learn of their nodes.

void bindControl(const Box& box, const std::string& selector, LayoutOwner* owner) {
    if (selector.empty() || !box.made.tappable) return;
    auto* control = static_cast<Tappable*>(box.node.get());
    control->setSelector(selector);
    if (owner) control->setOnTap(owner->resolveSelector(selector));
}

void bind(const Box& box, LayoutOwner* owner, bool isRoot) {
    if (!box.element) return;
    const Element& element = *box.element;
    bindControl(box, element["tap"], owner);
    box.node->setLayoutName(element["name"]);
    if (owner && element.has("name")) owner->assignMember(element["name"], box.node);

    // Only a registered class can be an owner.
    const bool mayOwn = !(isRoot && owner) && element.has("class");
    auto* ownOwner = mayOwn ? dynamic_cast<LayoutOwner*>(box.node.get()) : nullptr;
    for (const Box& child : box.children) bind(child, ownOwner ? ownOwner : owner, false);

    // The owner may already have started another timeline of an included file.
    Timelines* timelines = box.autoplay.empty() ? nullptr : Timelines::of(box.node);
    if (timelines && timelines->getRunningName().empty()) timelines->play(box.autoplay);
    if (LayoutOwner* listener = isRoot && owner ? owner : ownOwner) listener->onNodeLoaded(box.node);
}

// Copies of a built file.

/// Copies the tree, noting each copy in the order made; null if a node of it does not copy.
Ref<Node> copyTree(const Node& node, std::vector<Node*>& copies) {
    Ref<Node> copy = node.copyAlone();
    if (!copy) return nullptr;
    copies.push_back(copy.get());
    for (const Ref<Node>& child : node.getChildren()) {
        const Ref<Node> childCopy = copyTree(*child, copies);
        if (!childCopy) return nullptr;
        copy->addChild(childCopy);
    }
    return copy;
}

/// What binding will take from the boxes, which a copy must give in their place: the named nodes and the
/// roots of files. False for what a copy cannot give: timelines, or a class, which may own what it holds.
bool noteBinding(const Box& box, std::vector<std::pair<const Node*, std::string>>& members,
                 std::vector<const Node*>& fileRoots) {
    if (!box.element) return true;
    const Element& element = *box.element;
    if (element.has("class") || (element.isFileRoot && !element.timelines.empty())) return false;
    if (element.has("name")) members.emplace_back(box.node.get(), element["name"]);
    if (element.isFileRoot) fileRoots.push_back(box.node.get());
    return std::ranges::all_of(box.children,
                               [&](const Box& child) { return noteBinding(child, members, fileRoots); });
}

void numberTree(const Node& node, std::unordered_map<const Node*, size_t>& numbers) {
    numbers.emplace(&node, numbers.size());
    for (const Ref<Node>& child : node.getChildren()) numberTree(*child, numbers);
}

/// Null when the file cannot be copied. Called before the owner learns of the nodes, which it may change.
std::shared_ptr<const Prototype> makePrototype(const Box& root, Size window) {
    std::vector<std::pair<const Node*, std::string>> members;
    std::vector<const Node*> fileRoots;
    if (!noteBinding(root, members, fileRoots)) return nullptr;
    auto prototype = std::make_shared<Prototype>();
    std::vector<Node*> copies;
    prototype->root = copyTree(*root.node, copies);
    if (!prototype->root) return nullptr;
    prototype->window = window;
    prototype->nodeCount = copies.size();
    std::unordered_map<const Node*, size_t> numbers;
    numberTree(*root.node, numbers);
    for (auto& [node, name] : members) {
        const size_t number = numbers.at(node);
        copies[number]->setLayoutName(name);
        prototype->members.emplace_back(number, std::move(name));
    }
    for (const Node* node : fileRoots) prototype->fileRoots.push_back(numbers.at(node));
    return prototype;
}

/// Binds a copy as a built file binds: the owner learns of the named nodes in the order of the file, then
/// of the root, and every file root has its (empty) timelines.
Layout openCopy(const Prototype& prototype, LayoutOwner* owner) {
    std::vector<Node*> copies;
    copies.reserve(prototype.nodeCount);
    const Ref<Node> root = copyTree(*prototype.root, copies);
    for (const size_t number : prototype.fileRoots)
        copies[number]->setAttachment(make<Timelines>(copies[number], std::vector<Timeline>{}));
    if (owner) {
        for (const auto& [number, name] : prototype.members) owner->assignMember(name, copies[number]);
        owner->onNodeLoaded(root);
    }
    return {root, Timelines::of(root)};
}

/// Keeps the built file, not yet bound, for the openings to come, unless it cannot be copied.
void keepPrototype(std::string_view path, const Box& root, Size window) {
    const auto found = cache().files.find(path);
    if (found == cache().files.end() || !found->second.copies) return;
    found->second.prototype = makePrototype(root, window);
    found->second.copies = found->second.prototype != nullptr;
}

}  // namespace

Layout readLayout(std::string_view path, LayoutOwner* owner) {
    Expanded element;
    Box root;
    try {
        const Cached file = expanded(path);
        if (file.prototype && file.prototype->window == windowSize()) return openCopy(*file.prototype, owner);
        element = file.element;
        root = build(*element, std::nullopt);
        arrange(root, windowSize());
        reportOverflow(root, path);
        placeRoot(root, windowSize());
        assemble(root, windowSize(), false);
    } catch (const LayoutError& error) {
        logError("{}", namingFile(error.message, path));
        return {};
    }
    const Ref<Node> node = root.node;
    if (!KeptArrangement::isWanted(root)) {
        keepPrototype(path, root, windowSize());
        bind(root, owner, true);
        return {node, Timelines::of(node)};
    }
    // What the owner hides while it is told of its nodes closes up at once.
    KeptArrangement& kept = KeptArrangement::keep(element, std::move(root), windowSize());
    bind(kept.root(), owner, true);
    kept.letGoOfRoot();
    return {node, Timelines::of(node)};
}

void arrangeAgain(Node* root) {
    if (KeptArrangement* kept = KeptArrangement::of(root)) kept->rearrange();
}

void compileLayouts(bool compiled) {
    compiles = compiled;
    dropLayoutCache();
}

void dropLayoutCache() {
    cache() = {};
}

void dropUnusedLayouts() {
    Cache& stored = cache();
    std::erase_if(stored.files, [&](const auto& file) { return file.second.lastRead <= stored.readsAtDrop; });
    stored.readsAtDrop = stored.reads;
}

void registerLayoutClass(std::string_view name, std::function<Ref<Node>()> factory) {
    setClassFactory(name, std::move(factory));
}

void unregisterLayoutClass(std::string_view name) {
    setClassFactory(name, {});
}

}  // namespace engine
