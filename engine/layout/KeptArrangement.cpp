/*
 * Arranges a kept tree of boxes again and passes only the differences on to the nodes. The object
 * is the attachment of the file's root node, and the watchers on closing boxes find it through
 * that node. A rearrangement records all places, arranges, records them again and compares the two
 * lists entry by entry.
 */
#include "engine/layout/KeptArrangement.h"

#include "engine/scene/ChildWatch.h"

namespace engine::layout {
namespace {

/// Where arranging put a node, in the terms of its parent node.
struct Placed {
    Box* box;
    Point position;
    Size size;
    Size area;
};

Size areaOf(const Box& box) {
    return {box.area(across), box.area(down)};
}

// Lists every box below the given one, parents before children. The root itself is left out, and
// rearrange relies on two walks giving the same order.
void collect(Box& box, std::vector<Placed>& places) {
    const Size area = areaOf(box);
    const Point origin = box.originAtCenter ? area.center() : Point{};
    for (Box& child : box.children) {
        places.push_back({&child, child.positionIn(area) - origin, child.ownSize(), areaOf(child)});
        collect(child, places);
    }
}

bool differ(Point a, Point b) {
    // Up to 0.01 on either axis counts as no change: 10.005 against 10 leaves the node alone.
    constexpr float unseen = 0.01f;
    return std::abs(a.x - b.x) > unseen || std::abs(a.y - b.y) > unseen;
}

bool differ(Size a, Size b) {
    return differ(Point{a.width, a.height}, Point{b.width, b.height});
}

}  // namespace

bool KeptArrangement::isWanted(const Box& root) {
    return root.closesUp || std::ranges::any_of(root.children, &KeptArrangement::isWanted);
}

KeptArrangement& KeptArrangement::keep(std::shared_ptr<const Element> file, Box root, Size window) {
    Node* node = root.node.get();
    const auto kept = make<KeptArrangement>(std::move(file), std::move(root), window);
    node->setAttachment(kept);
    return *kept;
}

KeptArrangement* KeptArrangement::of(const Node* root) {
    return root ? dynamic_cast<KeptArrangement*>(root->getAttachment()) : nullptr;
}

// The timelines are fetched while they are still the root node's attachment; keep then puts this
// object in their place.
KeptArrangement::KeptArrangement(std::shared_ptr<const Element> file, Box root, Size window)
    : file_(std::move(file)),
      root_(std::move(root)),
      rootNode_(root_.node.get()),
      window_(window),
      timelines_(Timelines::of(rootNode_)) {
    watchClosingBoxes(root_);
}

void KeptArrangement::watchClosingBoxes(Box& box) {
    if (box.closesUp) {
        // Holds the root weakly and looks the arrangement up at each call, so the watcher does not
        // keep the root alive.
        const auto rearrangeFile = [root = Weak<Node>(rootNode_)] {
            if (KeptArrangement* kept = of(root.get())) kept->rearrange();
        };
        Node* container = box.container ? box.container : box.node.get();
        watchChildrenShown(*container, rearrangeFile);
        // An item stands in a menu of its own, which is then what it is shown or hidden in.
        for (const Box& child : box.children) {
            if (Node* holder = child.node->getParent(); holder && holder != container)
                watchChildrenShown(*holder, rearrangeFile);
        }
    }
    for (Box& child : box.children) watchClosingBoxes(child);
}

void KeptArrangement::letGoOfRoot() {
    // The root's node holds this, and its kind's functions may hold the node.
    root_.node = nullptr;
    root_.measureOwn = nullptr;
    root_.resize = nullptr;
}

void KeptArrangement::rearrange() {
    // A call that comes in while another is under way returns at once.
    if (std::exchange(arranging_, true)) return;
    std::vector<Placed> before;
    collect(root_, before);
    const Size rootSize = root_.ownSize();
    arrange(root_, window_);
    std::vector<Placed> after;
    collect(root_, after);

    // Only the root's size is updated; its position is left to whoever placed it.
    if (differ(rootSize, root_.ownSize())) rootNode_->setContentSize(root_.ownSize());
    for (size_t n = 0; n < after.size(); ++n) {
        Box& box = *after[n].box;
        if (differ(before[n].size, after[n].size) || differ(before[n].area, after[n].area))
            box.resize ? box.resize(box) : box.node->setContentSize(box.ownSize());
        // Adds the difference instead of setting the place: a node arranged at 30 and moved by
        // code to 35 goes to 55 when its place becomes 50.
        if (differ(before[n].position, after[n].position))
            box.node->setPosition(box.node->getPosition() + (after[n].position - before[n].position));
    }
    arranging_ = false;
}

}  // namespace engine::layout
