/*
 * Places nodes around an ellipse and turns them by one position at a time. Each cell holds an
 * angle, from which placeCells derives position, depth, size and opacity. Drags and the fling
 * after them both go through moveDis, which starts a turn unless one is running; changeTick then
 * advances the angles frame by frame until changeOver picks the new front and runs the callback.
 * front_ therefore keeps the old choice while a turn lasts.
 */
#include "Game/growth/view/enchant/Zan_LayerCireCleChange.h"

#include <numbers>

#include "Game/monsters/view/Zan_NodeGerCard.h"
#include "Game/ui/view/placement.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/Renderer.h"

namespace {

constexpr float fullTurn = 2 * std::numbers::pi_v<float>;
// A quarter turn below zero is the lowest point of the ellipse, where the sine is -1 and nearness
// is 1.
constexpr float frontAngle = -fullTurn / 4;
constexpr size_t maxFingers = 2;
/// About 0.044 inch, on a phone that is two inches wide.
constexpr float dragThreshold = 14;
constexpr float flingDecayPerFrame = 0.8f;
constexpr float slowestFling = 1;

/// From 1 in front to -1 at the back.
float nearness(const Zan_CirlreCell* cell) {
    return -std::sin(cell->getAngle());
}

}  // namespace

void Zan_CirlreCell::setContainer(const Ref<Node>& node) {
    if (container_) container_->removeFromParent();
    container_ = node;
    if (!node) return;
    setScale(1);
    setAnchor({0.5f, 0.5f});
    // The cell takes the node's size before centring it, so that both middles coincide.
    setContentSize(node->getContentSize());
    addCentered(*this, node);
}

Zan_LayerCireCleChange::Zan_LayerCireCleChange(Size ellipse, Size cell, int startIndex,
                                               const std::vector<Ref<Node>>& nodes)
    : radii_(ellipse.center()) {
    setContentSize({ellipse.width + cell.width, ellipse.height + cell.height});
    setSwallowsTouches(false);
    if (nodes.empty()) return;
    const int count = static_cast<int>(nodes.size());
    for (int place = 0; place < count; ++place) {
        Zan_CirlreCell* added = cells_.emplace_back(addChild(make<Zan_CirlreCell>()));
        // Adding count keeps the index from going negative: a startIndex of -1 with 4 nodes begins
        // at node 3.
        added->setContainer(nodes[static_cast<size_t>((startIndex % count + count + place) % count)]);
        added->setAngle(frontAngle + fullTurn * static_cast<float>(place) / static_cast<float>(count));
    }
    front_ = cells_.front();
    placeCells();
    // A lone node is lowered by half the ellipse's height. This lasts because moveDis refuses
    // fewer than two cells, so placeCells does not run again.
    if (count == 1) front_->setPositionY(cell.height / 2 - radii_.y);
    setTouchEnabled(count > 1);
}

void Zan_LayerCireCleChange::visit(engine::Renderer& renderer, const engine::Transform& parent) {
    const Size size = getContentSize();
    // The clip grows at the top only, by the added height; cards that rise above the layer would
    // otherwise be cut off.
    renderer.pushClip((parent * toParentTransform())(Rect{{}, {size.width, size.height + addedHeight_}}));
    Layer::visit(renderer, parent);
    renderer.popClip();
}

// Turning

void Zan_LayerCireCleChange::placeCells() {
    // The z-order is an integer, so nearness is spread over -1000 to 1000 to keep close cells
    // apart. At the side, nearness 0 gives scale 0.7 and opacity 127; at the back, -1 gives 0.4
    // and 0.
    constexpr float depthLevels = 1000;
    for (Zan_CirlreCell* cell : cells_) {
        const float near = nearness(cell);
        cell->setPosition(getContentSize().center() +
                          Point{radii_.x * std::cos(cell->getAngle()), -radii_.y * near});
        cell->setZOrder(static_cast<int>(near * depthLevels));
        cell->setScale(0.7f + 0.3f * near);
        if (const auto* card = dynamic_cast<Zan_NodeGerCard*>(cell->getContainer()))
            card->getCardFace()->setOpacity(static_cast<uint8_t>(127 + 127 * near));
    }
}

// Just the sign of the distance matters: 3 and 300 both turn by one position. A positive one makes
// the angles grow, which takes the front cell to the right, along with the finger.
void Zan_LayerCireCleChange::moveDis(float distance) {
    if (direction_ != 0 || distance == 0 || cells_.size() < 2) return;
    direction_ = distance > 0 ? 1 : -1;
    framesTurned_ = 0;
    timers().everyFrame("changeTick", [this] { changeTick(); });
}

void Zan_LayerCireCleChange::changeTick() {
    // With 4 cells and 10 frames a step is 9 degrees, and the turn adds up to 90.
    const float step = direction_ * fullTurn / static_cast<float>(cells_.size()) / static_cast<float>(speed_);
    for (Zan_CirlreCell* cell : cells_) cell->setAngle(std::fmod(cell->getAngle() + step, fullTurn));
    placeCells();
    if (++framesTurned_ >= speed_) changeOver();
}

void Zan_LayerCireCleChange::changeOver() {
    timers().cancel("changeTick");
    direction_ = 0;
    // The front is found by nearness, as summed float steps need not land exactly on frontAngle.
    // The callback comes last, when the carousel is at rest again.
    front_ = std::ranges::max(cells_, {}, nearness);
    if (onChosen_) onChosen_(getChoose());
}

// Keeps asking for turns while the speed fades: from 20 it stays above 1 for 13 frames, and
// requests made during a turn are ignored. A new single finger ends it.
void Zan_LayerCireCleChange::deaccelerateScrolling() {
    velocity_ *= flingDecayPerFrame;
    if (touching_ || std::abs(velocity_) <= slowestFling) return timers().cancel("deaccelerateScrolling");
    moveDis(velocity_);
}

// Touches

bool Zan_LayerCireCleChange::onTouchBegan(const Touch& touch) {
    if (!isShown() || dragging_ || fingers_.size() >= maxFingers) return false;
    fingers_.push_back(touch.id);
    // A second finger clears this, and it stays cleared until all are lifted, so a two-finger
    // touch does not turn the carousel.
    touching_ = fingers_.size() == 1;
    lastX_ = toLocal(touch.location).x;
    velocity_ = 0;
    return true;
}

void Zan_LayerCireCleChange::onTouchMoved(const Touch& touch) {
    if (!touching_) return;
    const float x = toLocal(touch.location).x;
    if (!dragging_ && std::abs(x - lastX_) < dragThreshold) return;
    // The move that begins the drag counts as none.
    const float distance = std::exchange(dragging_, true) ? x - lastX_ : 0;
    // Updated even outside the bounds, so that a finger coming back in does not count the whole
    // way as one move.
    lastX_ = x;
    if (!getWorldBounds().contains(touch.location)) return;
    moveDis(distance);
    velocity_ = distance;
}

void Zan_LayerCireCleChange::onTouchEnded(const Touch& touch) {
    if (dragging_) timers().everyFrame("deaccelerateScrolling", [this] { deaccelerateScrolling(); });
    onTouchCancelled(touch);
}

void Zan_LayerCireCleChange::onTouchCancelled(const Touch& touch) {
    std::erase(fingers_, touch.id);
    if (fingers_.empty()) touching_ = dragging_ = false;
}
