#include "Game/player/view/HeaderCover.h"

#include "engine/controls/ScrollView.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace {

/// The band at the top of the screen that the header takes, as the shields that leave it free count it.
constexpr float headerBand = 110;

Point headerMiddle() {
    const Size window = engine::windowSize();
    return {window.width / 2, window.height - headerBand / 2};
}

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

}  // namespace

HeaderCover::HeaderCover(Node& home, Zan_LayerRoleInfoHeader& header, int homeZOrder)
    : home_(home), header_(header), homeZOrder_(homeZOrder), homePosition_(header.getPosition()) {
    // The window that holds the header may go with the pop-up over it, or the scene may end.
    header_.setOnExit([this] {
        if (!moving_ && isLent()) bringHome();
    });
}

void HeaderCover::note(Zan_LayerWindow& popUp) {
    if (std::ranges::find(popUps_, &popUp, &Weak<Zan_LayerWindow>::get) == popUps_.end())
        popUps_.emplace_back(&popUp);
}

void HeaderCover::follow() {
    // A pop-up that is off the screen with the window under it comes back with it.
    std::erase_if(popUps_, [](const Weak<Zan_LayerWindow>& popUp) { return !popUp; });
    Zan_LayerWindow* rearmost = nullptr;
    std::vector<ptrdiff_t> rearmostPath;
    if (header_.isVisible()) {
        const Point middle = headerMiddle();
        for (const Weak<Zan_LayerWindow>& popUp : popUps_) {
            if (!popUp->isRunning() || !popUp->isShown() || !liesUnderHeader(*popUp) || clipsAround(*popUp) ||
                !shields(*popUp, middle))
                continue;
            std::vector<ptrdiff_t> path = pathTo(*popUp);
            if (rearmost && path >= rearmostPath) continue;
            rearmost = popUp.get();
            rearmostPath = std::move(path);
        }
    }
    rearmost ? layUnder(*rearmost) : bringHome();
}

bool HeaderCover::liesUnderHeader(const Node& popUp) const {
    const Node* top = &popUp;
    for (; top->getParent() && top->getParent() != &home_; top = top->getParent()) {
        if (top == &header_) return false;
    }
    return top->getParent() == &home_ && top != &header_ && top->getZOrder() < homeZOrder_;
}

void HeaderCover::layUnder(Zan_LayerWindow& popUp) {
    Node& parent = *popUp.getParent();
    const std::vector<Ref<Node>>& children = parent.getChildren();
    const auto next = [&] {
        const auto place = std::ranges::find(children, &header_, &Ref<Node>::get);
        return place == children.end() || place + 1 == children.end() ? nullptr : (place + 1)->get();
    };
    if (header_.getParent() == &parent && next() == &popUp) return;
    move(parent, popUp.getZOrder());
    // It came in after its equals, and steps back to just beneath the pop-up; the others keep their order.
    for (auto place = std::ranges::find(children, &header_, &Ref<Node>::get);
         place != children.begin() && next() != &popUp;
         place = std::ranges::find(children, &header_, &Ref<Node>::get))
        parent.swapChildren(&header_, (place - 1)->get());
}

void HeaderCover::bringHome() {
    if (isLent()) move(home_, homeZOrder_);
}

void HeaderCover::move(Node& parent, int zOrder) {
    const Ref<Node> header = &header_;
    const Point world = (header_.getParent() ? header_.getParent() : &home_)->toWorld(header_.getPosition());
    moving_ = true;
    header_.removeFromParent(engine::Cleanup::no);
    parent.addChild(header, zOrder);
    header_.setPosition(&parent == &home_ ? homePosition_ : parent.toLocal(world));
    moving_ = false;
    // A frame rewritten in place may keep the header's quads where they were drawn before it moved.
    engine::renderer().forgetKeptFrame();
}
