#include "engine/scene/TouchDispatcher.h"

namespace engine {
namespace {

constexpr size_t maxFingers = 2;

/// Each node's place among its siblings, from the root down: the greater path is drawn later.
std::vector<std::ptrdiff_t> pathTo(const Node* node) {
    std::vector<std::ptrdiff_t> path;
    for (; node->getParent(); node = node->getParent()) {
        const std::vector<Ref<Node>>& siblings = node->getParent()->getChildren();
        path.push_back(std::ranges::find(siblings, node, &Ref<Node>::get) - siblings.begin());
    }
    std::ranges::reverse(path);
    return path;
}

/// A late reply can open a window, or refill a list, behind a pop-up or a message box. Such a layer listens
/// ahead of the pop-up's shield, or of the box, and would take the touches that are meant for it.
std::vector<Ref<Layer>> withoutShielded(std::vector<Ref<Layer>> layers, Point location) {
    std::map<int, std::vector<std::ptrdiff_t>> foremostByPriority;
    for (const Ref<Layer>& layer : layers) {
        if (!layer->keepsTouchesFromBeneath(location)) continue;
        auto& foremost = foremostByPriority[layer->getTouchPriority()];
        foremost = std::max(foremost, pathTo(layer.get()));
    }
    std::erase_if(layers, [&](const Ref<Layer>& layer) {
        const auto foremost = foremostByPriority.find(layer->getTouchPriority());
        return foremost != foremostByPriority.end() && pathTo(layer.get()) < foremost->second;
    });
    return layers;
}

}  // namespace

void TouchDispatcher::add(Layer* layer) {
    const Place place{layer->getTouchPriority(), --lastTurn_};
    const auto [found, added] = places_.try_emplace(layer, place);
    if (!added) listeners_.erase(std::exchange(found->second, place));
    listeners_.emplace(place, layer);
}

void TouchDispatcher::remove(Layer* layer) {
    if (const auto found = places_.find(layer); found != places_.end()) {
        listeners_.erase(found->second);
        places_.erase(found);
    }
    for (auto& [id, finger] : fingers_) {
        for (Claim& claim : finger.claims) claim.revoked |= claim.layer == layer;
    }
}

std::vector<Ref<Layer>> TouchDispatcher::copyListeners() const {
    std::vector<Ref<Layer>> layers;
    layers.reserve(listeners_.size());
    for (const auto& [place, layer] : listeners_) layers.emplace_back(layer);
    return layers;
}

void TouchDispatcher::begin(int id, Point location) {
    cancel(id);  // The host lost the end of this finger's last touch.
    if (fingers_.size() >= maxFingers) return;
    const Touch touch{id, location, location, location};
    fingers_[id].touch = touch;
    for (const Ref<Layer>& layer : withoutShielded(copyListeners(), location)) {
        if (!listens(layer) || !layer->onTouchBegan(touch)) continue;
        const auto finger = fingers_.find(id);
        if (finger == fingers_.end()) return layer->onTouchCancelled(touch);
        finger->second.claims.push_back({layer, !listens(layer)});
        if (layer->swallowsTouches()) return offerToAncestors(*layer, finger->second);
    }
}

void TouchDispatcher::offerToAncestors(const Layer& swallower, Finger& finger) {
    for (auto* layer = swallower.findAncestor<Layer>(); layer; layer = layer->findAncestor<Layer>()) {
        if (listens(layer) && layer->onDescendantTouchBegan(finger.touch)) finger.claims.push_back({layer});
    }
}

void TouchDispatcher::move(int id, Point location) {
    deliver(id, location, &Layer::onTouchMoved, false);
}

void TouchDispatcher::end(int id, Point location) {
    deliver(id, location, &Layer::onTouchEnded, true);
    fingers_.erase(id);
}

void TouchDispatcher::cancel(int id) {
    deliver(id, std::nullopt, &Layer::onTouchCancelled, true);
    fingers_.erase(id);
}

void TouchDispatcher::cancelAll() {
    while (!fingers_.empty()) cancel(fingers_.begin()->first);
}

std::vector<Layer*> TouchDispatcher::claimants(int id) const {
    std::vector<Layer*> layers;
    const auto finger = fingers_.find(id);
    if (finger == fingers_.end()) return layers;
    for (const Claim& claim : finger->second.claims) {
        if (claim.layer) layers.push_back(claim.layer);
    }
    return layers;
}

void TouchDispatcher::deliver(int id, std::optional<Point> location, Handler handler, bool isLast) {
    // The finger is looked up at every turn, since a handler may cancel it.
    for (size_t i = 0; fingers_.contains(id); ++i) {
        auto& [touch, claims] = fingers_[id];
        if (i == 0 && location) touch.previous = std::exchange(touch.location, *location);
        if (i >= claims.size()) return;

        const Ref<Layer> layer = claims[i].layer.get();
        const Handler chosen = claims[i].revoked ? &Layer::onTouchCancelled : handler;
        if (claims[i].revoked || isLast) claims[i].layer = nullptr;
        if (layer) (layer.get()->*chosen)(Touch(touch));
    }
}

void TouchDispatcher::turnWheel(Point location, float notches) {
    for (const Ref<Layer>& layer : withoutShielded(copyListeners(), location)) {
        if (listens(layer) && layer->onWheel(location, notches)) return;
    }
}

TouchDispatcher& touchDispatcher() {
    // Never destroyed: layers that go at process exit still leave it.
    static auto* dispatcher = new TouchDispatcher;
    return *dispatcher;
}

}  // namespace engine
