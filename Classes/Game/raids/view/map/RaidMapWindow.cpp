/*
 * Builds the frame around a raid's map: it loads the window and the map, puts the map into a
 * scroll view, and places points and aircraft on the map's field. loadMap has to come first,
 * because without a field addPoint and addAircraft drop what they are given and return null. The
 * node tree keeps the points and aircraft alive; the two lookup tables hold only weak references
 * to them. Closing leads to the airport when that feature is found, and otherwise to the main
 * scene's home.
 */
#include "Game/raids/view/map/RaidMapWindow.h"

#include "Common/text/Format.h"
#include "Game/player/Vey_FunctionManager.h"
#include "Game/player/data/FunctionType.h"
#include "Game/raids/view/chat/RaidChatButtons.h"
#include "Game/ui/view/MainSceneLayer.h"
#include "Game/ui/view/placement.h"
#include "engine/controls/ScrollView.h"
#include "engine/layout/Layout.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Sprite.h"

namespace {

// Tags count up from here by the number of points already held, so 60 points fit (40 to 99) before
// they would run into the aircraft's tags.
constexpr int firstPointTag = 40;
constexpr int firstAircraftTag = 100;
// Above the points, which addPoint puts at depth 0, and below a point with its panel open, which
// RaidMapPoint raises to 5 or 7.
constexpr int aircraftDepth = 4;
/// Over a point whose panel is open, which stands over the other aircraft: the player's own aircraft at
/// that point stays in sight.
constexpr int ownAircraftDepth = 6;

}  // namespace

RaidMapWindow::RaidMapWindow(RaidKind raid) : raid_(raid) {
    setCommandBarVisible(false);
}

RaidMapWindow::~RaidMapWindow() = default;

void RaidMapWindow::bind(LayoutBinder& layout) {
    layout.member("m_pNodeMap", mapHolder_);
    layout.member("m_pNodeChatButton", chatHolder_);
    layout.member("m_pNodePartyButton", partyHolder_);
    layout.button("onCloseClick", &RaidMapWindow::onCloseClick);
}

void RaidMapWindow::loadMap(std::string_view windowFile, std::string_view mapFile, MapFit fit) {
    // This fills the holders through bind, so it must run before any of them is used.
    loadLayout(windowFile);
    if (chatHolder_) addCentered(*chatHolder_, createRaidChatButton(raid_));
    Ref<Node> map = loadResource(mapFile);
    // Without a map no view is made either, and centreOn then does nothing.
    if (!map) return;
    map_ = map;
    const Size room = mapHolder_->getContentSize();
    view_ = make<ScrollView>(room, engine::ScrollDirection::both);
    view_->setBounces(false);
    mapHolder_->addChild(view_);
    if (fit == MapFit::scrolls) return view_->setContainer(map);

    // The map goes onto a frame of the view's size, which leaves nothing to scroll.
    auto frame = make<Node>();
    frame->setContentSize(room);
    const Size size = map->getContentSize();
    // The scale never exceeds 1, so a small map is centred, not enlarged. A map of 1200 x 1000 in
    // a room of 960 x 640 gets min(1, 0.8, 0.64) = 0.64; it is drawn 768 x 640, with 96 left free
    // on either side.
    const float scale = std::min({1.f, room.width / size.width, room.height / size.height});
    // With the anchor in the corner, the position below is that of the map's lower left corner, as
    // the centring reckons it.
    map->setAnchor({});
    map->setScale(scale);
    map->setPosition({(room.width - size.width * scale) / 2, (room.height - size.height * scale) / 2});
    frame->addChild(map);
    view_->setContainer(frame);
}

RaidMapPoint* RaidMapWindow::addPoint(Ref<RaidMapPoint> point, Point position) {
    if (!field() || !point) return nullptr;
    // Taken before the point is stored, so that the first one gets 40 and not 41.
    const int tag = firstPointTag + static_cast<int>(points_.size());
    points_[point->pointID()] = point;
    point->setPosition(position);
    return field()->addChild(point, 0, tag);
}

RaidAircraft* RaidMapWindow::addAircraft(Ref<RaidAircraft> aircraft, RaidPlayerKey key) {
    if (!field() || !aircraft) return nullptr;
    const int tag = firstAircraftTag + static_cast<int>(aircraft_.size());
    aircraft_[key] = aircraft;
    field()->addChild(aircraft, aircraftDepth, tag);
    aircraft->setData(key);
    if (aircraft->isMine()) {
        aircraft->setIsOur();
        // Over the others, so that its own buttons are never under theirs.
        aircraft->setZOrder(ownAircraftDepth);
    }
    return aircraft.get();
}

RaidMapPoint* RaidMapWindow::getResByID(int pointID) const {
    // An index with [] would insert an empty entry for an unknown id, and so shift the tags that
    // addPoint derives from the size.
    const auto found = points_.find(pointID);
    return found == points_.end() ? nullptr : found->second.get();
}

RaidAircraft* RaidMapWindow::getCraftByID(RaidPlayerKey key) const {
    const auto found = aircraft_.find(key);
    return found == aircraft_.end() ? nullptr : found->second.get();
}

void RaidMapWindow::updateAircraft(const std::vector<RaidPlayerKey>& keys) {
    for (RaidPlayerKey key : keys)
        if (RaidAircraft* aircraft = getCraftByID(key)) aircraft->upDatePlane();
}

void RaidBossLine::bind(LayoutBinder& layout, int n) {
    layout.member(format("m_pBossAtt%d", n), nature);
    layout.member(format("m_pNodeInfoBoss%d", n), info);
    layout.member(format("m_pBossHpPercent%d", n), bar);
    layout.member(format("m_pBossName%d", n), name);
    layout.member(format("m_pPercent%d", n), percent);
}

namespace {

// Searches depth first, the node itself before its children, and returns the first match or null.
Node* findNamed(Node& node, std::string_view name) {
    if (node.getLayoutName() == name) return &node;
    for (Node* child : node.getChildren())
        if (Node* found = findNamed(*child, name)) return found;
    return nullptr;
}

}  // namespace

void addPartyEntrance(Zan_LayerWindow& window, Node* place) {
    auto* party = Vey_FunctionManager::getInstance()->queryFunctionByType(FunctionType::party);
    Ref<Zan_LayerWindow> entry = party ? party->createEntryDialog() : nullptr;
    if (!entry) return;
    // The entrance must hang in the window at (0, 0) before anything is measured: the shift found
    // below is set as its whole position.
    window.addChild(entry)->setPosition({0, 0});
    // The entrance lies where it lies on every screen, unless the window keeps a place for it.
    Node* button = place ? findNamed(*entry, "m_pGroupMenuItem") : nullptr;
    if (!button) return;
    const Size size = button->getContentSize();
    // The spot of the button that comes to lie on the place's origin: halfway across and 40 per
    // cent up, (50, 20) for a button of 100 x 50. If it is found at (300, 100) and the place is at
    // (500, 40), the entrance moves to (200, -60).
    const Point from = window.toLocal(button->toWorld({size.width / 2, size.height * 0.4f}));
    const Point to = window.toLocal(place->toWorld({}));
    entry->setPosition(to - from);
}

void RaidMapWindow::centreOn(Point onMap) {
    if (!view_ || !map_) return;
    const Size size = view_->getContentSize();
    // The container is the map itself or, for a map shown whole, the frame that holds it scaled
    // and shifted, so the point is converted by way of world coordinates.
    const Point onContainer = view_->getContainer()->toLocal(map_->toWorld(onMap));
    // In a view of 960 x 640 the point (1000, 500) asks for the offset (-520, -180); the clamp
    // then keeps the map's edge from being drawn into the view.
    view_->setOffset(view_->clampOffset(Point{size.width / 2, size.height / 2} - onContainer));
}

void RaidMapWindow::onCloseClick() {
    if (auto* airport = Vey_FunctionManager::getInstance()->queryFunctionByType(FunctionType::airport)) {
        airport->onEntryClicked(nullptr);
    } else if (MainSceneLayer* main = MainSceneLayer::running()) {
        main->goLayerHome();
    }
}
