#include "Game/raids/view/map/RaidMapPoint.h"

#include "Common/net/SocketClient.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/raids/data/RaidManager.h"
#include "Game/raids/view/map/RaidAircraft.h"
#include "Game/ui/Zan_Message.h"
#include "engine/controls/Menu.h"
#include "engine/controls/ScrollView.h"

namespace {

constexpr int panelDepth = 5;
/// A point with its panel open stands over the routes and the other aircraft, so that its buttons can be
/// pressed; the player's own aircraft stays over it while it flies, for its stop button, and when it
/// stands at the point. Waiting elsewhere it goes under the panel: the twins' islands pass by the middle,
/// where it waits.
constexpr int openDepth = 5, overOwnAircraft = 7;
constexpr int64_t doubleTapSeconds = 1;
/// Before the war's countdown has run out the aircraft stay where they are.
constexpr std::string_view notBegun = "战斗尚未开始，请稍候";

/// Where a node is drawn: its own bounds, or for a node of no size of its own, what it holds that is shown.
Rect drawnBounds(const Node& node) {
    Rect drawn = node.getWorldBounds();
    if (!drawn.empty()) return drawn;
    drawn = {};
    for (const Ref<Node>& child : node.getChildren()) {
        if (!child->isVisible()) continue;
        const Rect part = drawnBounds(*child);
        if (!part.empty()) drawn = drawn.empty() ? part : drawn.united(part);
    }
    return drawn;
}

int64_t serverNow() {
    return SocketClient::getInstance()->getServerTime();
}

}  // namespace

void listenAfresh(Node& node) {
    if (auto* layer = dynamic_cast<engine::Layer*>(&node); layer && layer->isTouchEnabled()) {
        layer->setTouchEnabled(false);
        layer->setTouchEnabled(true);
    }
    for (const Ref<Node>& child : std::vector<Ref<Node>>(node.getChildren())) listenAfresh(*child);
}

RaidMapPoint* RaidMapPoint::onMap(const Node* map, int pointID) {
    if (!map) return nullptr;
    for (const Ref<Node>& child : map->getChildren()) {
        auto* point = dynamic_cast<RaidMapPoint*>(child.get());
        if (point && point->pointID_ == pointID) return point;
    }
    return nullptr;
}

RaidAircraft* RaidMapPoint::ownAircraft(const Node* map) {
    if (!map) return nullptr;
    for (const Ref<Node>& child : map->getChildren()) {
        auto* aircraft = dynamic_cast<RaidAircraft*>(child.get());
        if (aircraft && aircraft->isMine()) return aircraft;
    }
    return nullptr;
}

RaidMapPoint::RaidMapPoint(RaidKind raid, int pointID, int warLead)
    : raid_(raid), pointID_(pointID), warLead_(warLead) {
    setContentSize({0.1f, 0.1f});
    setAnchor({0.5f, 0.5f});
}

Node* RaidMapPoint::loadPoint(std::string_view figure, std::string_view panel) {
    Node* root = loadLayout(figure);
    if (root) root->setZOrder(1);
    figure_ = root;
    panel_ = loadResource(panel);
    if (panel_) addChild(panel_, panelDepth)->setVisible(false);
    enter_->setVisible(false);
    go_->setVisible(false);
    return root;
}

void RaidMapPoint::bind(LayoutBinder& layout) {
    layout.member("m_pButtonEnter", enter_);
    layout.member("m_pButtonGO", go_);
    layout.button("onDetailClick", &RaidMapPoint::onDetailClick);
    layout.button("onGoClick", &RaidMapPoint::onGoClick);
    layout.button("onEnterClick", &RaidMapPoint::onEnterClick);
}

void RaidMapPoint::showPanel() {
    if (!panel_) return;
    // Only as it opens: a panel shown again by an update keeps the press that a finger holds on it.
    const bool opening = !panel_->isVisible();
    if (opening) {
        panel_->setVisible(true);
        listenAfresh(*panel_);
        keepPanelInSight(true);
    }
    const RaidAircraft* mine = ownAircraft(getParent());
    const bool passesByTheAircraft = mine && !mine->isFlying() && ownGoal() != pointID_;
    setZOrder(passesByTheAircraft ? overOwnAircraft : openDepth);
    Node* map = getParent();
    if (!map) return;
    for (const Ref<Node>& child : std::vector<Ref<Node>>(map->getChildren())) {
        auto* other = dynamic_cast<RaidMapPoint*>(child.get());
        if (other && other != this) other->hidePanel();
        // What stands over the open point, the player's own aircraft in flight, still takes the taps where
        // it is drawn over the panel.
        if (opening && !other && child->getZOrder() > getZOrder()) listenAfresh(*child);
    }
}

void RaidMapPoint::panelFollows(OwnAircraft now) {
    const OwnAircraft was = std::exchange(ownAircraft_, now);
    if (now == was) return;
    if (now == OwnAircraft::here) return showPanel();
    if (was != OwnAircraft::elsewhere || now == OwnAircraft::onItsWay) hidePanel();
}

/// A point near the edge of the map's view opens its panel whole: the map scrolls up or down as far as it
/// goes to show it, and what is still cut off then, or at a side, the panel opens inward.
void RaidMapPoint::keepPanelInSight(bool mayScroll) {
    // The kinds of point place their panels themselves: only the shift of the last opening is undone.
    panel_->setPosition(panel_->getPosition() - panelShift_);
    panelShift_ = {};
    panelOnMap_ = toParentTransform()(panel_->getPosition());
    const Node* view = getParent();
    while (view && !view->clipsChildren()) view = view->getParent();
    if (!view) return;
    constexpr float margin = 6;
    const Rect room = view->getWorldBounds();
    const auto inward = [](float low, float high, float roomLow, float roomHigh) {
        if (high - low > roomHigh - roomLow) return 0.f;
        if (low < roomLow) return roomLow - low;
        if (high > roomHigh) return roomHigh - high;
        return 0.f;
    };
    const auto shortfall = [&] {
        const Rect shown = panel_->getWorldBounds();
        return Point{inward(shown.left() - margin, shown.right() + margin, room.left(), room.right()),
                     inward(shown.bottom() - margin, shown.top() + margin, room.bottom(), room.top())};
    };
    // Up and down the map scrolls first: a panel moved over or under its point would lie over the aircraft
    // there. Not under a finger that drags the map.
    Node* scroller = getParent();
    while (scroller && !dynamic_cast<engine::ScrollView*>(scroller)) scroller = scroller->getParent();
    auto* scroll = static_cast<engine::ScrollView*>(scroller);
    if (const float up = shortfall().y; mayScroll && scroll && !scroll->isDragging() && up != 0) {
        scroll->stopMoving();
        const Point by = scroll->toLocal(Point{0, up}) - scroll->toLocal(Point{});
        scroll->setOffset(scroll->clampOffset(scroll->getOffset() + Point{0, by.y}));
    }
    const Rect shown = panel_->getWorldBounds();
    const Point shift = shortfall();
    if (shift == Point{}) return;
    panelShift_ = toLocal(shown.origin + shift) - toLocal(shown.origin);
    panel_->setPosition(panel_->getPosition() + panelShift_);
    panelOnMap_ = toParentTransform()(panel_->getPosition());
}

void RaidMapPoint::holdPanel() {
    if (!panelShown()) return;
    // The panel of the point that the player sits in, with its 进入, opens as he lands, not at a tap that a
    // finger would follow: it goes with the point, so that it never comes to stand over another.
    if (enter_->isVisible()) {
        panelOnMap_ = toParentTransform()(panel_->getPosition());
        return;
    }
    const Point held = toParentTransform().inverse()(panelOnMap_);
    panelShift_ = panelShift_ + (held - panel_->getPosition());
    panel_->setPosition(held);
    // Held as long as it still lies on its point: a panel left over empty sky would no longer say which
    // point its buttons are for. It then opens again on the point where the point now is, and holds there.
    // Some panels open just beside their point, barely touching it: they are held while they are near it.
    constexpr float near = 16;
    const Node* ground = panelGround();
    if (!ground || !ground->isShown()) return;
    const Rect under = drawnBounds(*ground);
    if (under.empty()) return;
    const Rect reach{under.origin - Point{near, near},
                     {under.size.width + 2 * near, under.size.height + 2 * near}};
    if (!panel_->getWorldBounds().overlaps(reach)) keepPanelInSight(false);
}

void RaidMapPoint::visit(engine::Renderer& renderer, const engine::Transform& parent) {
    // Here rather than in a tick: the point may have moved in a tick, an action or a reply since the last
    // frame, and the panel is drawn, and touched, where it was.
    holdPanel();
    Zan_LayerWindow::visit(renderer, parent);
}

void RaidMapPoint::hidePanel() {
    if (!panel_) return;
    panel_->setVisible(false);
    setZOrder(0);
}

Point RaidMapPoint::ownPosition(Point otherwise) const {
    const RaidAircraft* mine = ownAircraft(getParent());
    if (!mine) return otherwise;
    return {std::trunc(mine->getPosition().x), std::trunc(mine->getPosition().y)};
}

void RaidMapPoint::onDetailClick() {
    if (!canTap()) return onTapRefused();
    if (panelShown()) {
        hidePanel();
    } else {
        showPanel();
    }
    const int64_t now = serverNow();
    const bool doubleTap = now - lastTap_ <= doubleTapSeconds;
    lastTap_ = now;
    if (doubleTap && goesOnDoubleTap()) onGoClick();
}

void RaidMapPoint::onGoClick() {
    const RaidManager& raid = RaidManager::of(raid_);
    if (raid.getEndTime() - serverNow() > warLead_) return Zan_Message::showMessage(notBegun);
    if (ownGoal() == pointID_) return Zan_Message::showMessage(getText("20000398"));
    go();
    // The aircraft is on its way, with its own stop button: the panel closes, so that the two never lie one
    // over the other, and opens again when the aircraft lands.
    hidePanel();
}
