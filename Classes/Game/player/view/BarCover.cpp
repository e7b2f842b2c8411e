#include "Game/player/view/BarCover.h"

#include "engine/controls/ScrollView.h"

namespace {

/// Whether a shield or a box of the node keeps the touches at the point from what lies beneath, or a window
/// of it takes every touch, as one does once its touches are enabled. The rows of a list are no shields, and
/// a list may hold many.
bool shields(const Node& node, Point world) {
    if (const auto* layer = dynamic_cast<const Layer*>(&node); layer && layer->keepsTouchesFromBeneath(world))
        return true;
    if (const auto* window = dynamic_cast<const Zan_LayerWindow*>(&node); window && window->isTouchEnabled())
        return true;
    if (dynamic_cast<const engine::ScrollView*>(&node)) return false;
    return std::ranges::any_of(node.getChildren(),
                               [&](const Ref<Node>& child) { return shields(*child, world); });
}

/// Each node's place among its siblings, from the root down: the greater path is drawn later.
std::vector<ptrdiff_t> pathTo(const Node& node) {
    std::vector<ptrdiff_t> path;
    for (const Node* at = &node; at->getParent(); at = at->getParent()) {
        const std::vector<Ref<Node>>& siblings = at->getParent()->getChildren();
        path.push_back(std::ranges::find(siblings, at, &Ref<Node>::get) - siblings.begin());
    }
    std::ranges::reverse(path);
    return path;
}

bool clipsAround(const Node& node) {
    for (const Node* at = node.getParent(); at; at = at->getParent()) {
        if (at->clipsChildren()) return true;
    }
    return false;
}

bool isWithin(const Node& node, const Node& ancestor) {
    for (const Node* at = &node; at; at = at->getParent()) {
        if (at == &ancestor) return true;
    }
    return false;
}

/// Tells its owner each time it leaves the scene, with the node that it watches.
class ExitWatch : public Node {
public:
    explicit ExitWatch(std::function<void()> onExit) : onExit_(std::move(onExit)) {}
    void forget() { onExit_ = {}; }

    void onExit() override {
        Node::onExit();
        if (onExit_) onExit_();
    }

private:
    std::function<void()> onExit_;
};

}  // namespace

BarCover::~BarCover() {
    for (Bar& bar : bars_) {
        static_cast<ExitWatch&>(*bar.exitWatch).forget();
        bar.exitWatch->removeFromParent();
    }
}

void BarCover::add(Node& node, std::function<Point()> middle) {
    const size_t index = bars_.size();
    auto watch = make<ExitWatch>([this, index] {
        // The window that holds the bar may go with the pop-up over it, or the scene may end.
        if (!moving_ && bars_[index].isLent()) bringHome(bars_[index]);
    });
    node.addChild(watch);
    bars_.push_back(
        {&node, node.getParent(), node.getZOrder(), node.getPosition(), std::move(middle), watch});
}

void BarCover::note(Node& popUp) {
    if (std::ranges::find(popUps_, &popUp, &Weak<Node>::get) == popUps_.end()) popUps_.emplace_back(&popUp);
}

bool BarCover::isBar(const Node& node) const {
    return std::ranges::any_of(bars_, [&](const Bar& bar) { return bar.node.get() == &node; });
}

void BarCover::follow() {
    // A pop-up that is off the screen with the window under it comes back with it.
    std::erase_if(popUps_, [](const Weak<Node>& popUp) { return !popUp; });
    for (Bar& bar : bars_) {
        Node* popUp = bar.node->isVisible() && bar.home->isShown() ? rearmostOver(bar) : nullptr;
        popUp ? layUnder(bar, *popUp) : bringHome(bar);
    }
}

Node* BarCover::rearmostOver(const Bar& bar) const {
    // Where the bar stands at home, among what is drawn: a pop-up drawn before that lies beneath it there.
    std::vector<ptrdiff_t> home = pathTo(*bar.home);
    const std::vector<Ref<Node>>& beside = bar.home->getChildren();
    home.push_back(
        bar.isLent()
            ? std::ranges::count_if(
                  beside, [&](const Ref<Node>& child) { return child->getZOrder() <= bar.homeZOrder; })
            : std::ranges::find(beside, bar.node.get(), &Ref<Node>::get) - beside.begin());
    const Point middle = bar.middle();
    Node* rearmost = nullptr;
    std::vector<ptrdiff_t> rearmostPath;
    for (const Weak<Node>& popUp : popUps_) {
        if (!popUp->isRunning() || !popUp->isShown() || isWithin(*popUp, *bar.node) || clipsAround(*popUp))
            continue;
        std::vector<ptrdiff_t> path = pathTo(*popUp);
        if (path >= home || (rearmost && path >= rearmostPath) || !shields(*popUp, middle)) continue;
        rearmost = popUp.get();
        rearmostPath = std::move(path);
    }
    return rearmost;
}

void BarCover::layUnder(Bar& bar, Node& popUp) {
    Node& parent = *popUp.getParent();
    const std::vector<Ref<Node>>& children = parent.getChildren();
    const auto place = [&] { return std::ranges::find(children, bar.node.get(), &Ref<Node>::get); };
    // Beneath the pop-up, after the bars drawn before it at home that lie there too.
    const auto isOtherBar = [&](const Node* node) { return node != bar.node.get() && isBar(*node); };
    const auto next = [&] {
        auto at = place() + 1;
        while (at != children.end() && isOtherBar(at->get())) ++at;
        return at == children.end() ? nullptr : at->get();
    };
    if (bar.node->getParent() == &parent && next() == &popUp) return;
    move(bar, parent, popUp.getZOrder());
    // It came in after its equals, and steps back to just beneath the pop-up; the others keep their order.
    for (auto at = place(); at != children.begin() && next() != &popUp; at = place()) {
        parent.swapChildren(bar.node.get(), (at - 1)->get());
    }
}

void BarCover::bringHome(Bar& bar) {
    if (bar.isLent()) move(bar, *bar.home, bar.homeZOrder);
}

void BarCover::move(Bar& bar, Node& parent, int zOrder) {
    Node& node = *bar.node;
    const Point world = (node.getParent() ? node.getParent() : bar.home)->toWorld(node.getPosition());
    moving_ = true;
    node.removeFromParent(engine::Cleanup::no);
    parent.addChild(bar.node, zOrder);
    node.setPosition(&parent == bar.home ? bar.homePosition : parent.toLocal(world));
    moving_ = false;
}
