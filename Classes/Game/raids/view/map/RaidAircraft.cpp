#include "Game/raids/view/map/RaidAircraft.h"

#include <charconv>
#include <ranges>

#include "Common/net/SocketClient.h"
#include "Game/raids/data/RaidManager.h"
#include "Game/raids/data/Vey_KarosManager.h"
#include "Game/raids/view/map/RaidMapPoint.h"
#include "engine/actions/Actions.h"
#include "engine/controls/Menu.h"
#include "engine/controls/MenuItem.h"
#include "engine/core/Notifications.h"
#include "engine/layout/Timelines.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/Pictures.h"
#include "engine/scene/NextFrame.h"

namespace {

constexpr std::string_view mainFile = "ccbfiles/obj_megawar_aircraft.ccbi";
constexpr std::string_view dotSheet = "pic_megawar.plist";
constexpr std::string_view endMarkFile = "ccbfiles/efc_megawar_pointend.ccbi";
constexpr float pathRedraw = 0.5f;
/// A flying aircraft also takes the taps on the way it has just come, as far as it flew in this long: a
/// finger that aims at the figure it saw lands behind it, by as much as the aircraft flew meanwhile.
constexpr float touchTrailSeconds = 3;
constexpr size_t trailAreas = 6;
constexpr int pathDepth = 3;

double serverNow() {
    return SocketClient::getInstance()->getServerTime();
}

const Vey_KarosAirCraftTemplete* templateOf(int fly) {
    const Vey_KarosManager& karos = *Vey_KarosManager::getInstance();
    if (const auto* found = karos.getAirCraftTempleteByID(static_cast<uint16_t>(fly))) return found;
    // An aircraft that the table lacks flies as the first one.
    const auto& all = karos.tables().aircraft;
    return all.empty() ? nullptr : &all.begin()->second;
}

}  // namespace

RaidAircraft::RaidAircraft(const RaidAircraftLook& look) : look_(look) {
    // The tick flies the aircraft and draws its trail.
    engine::keepFramesComing(*this);
    setContentSize({0.1f, 0.1f});
    setAnchor({0.5f, 0.5f});
    loadLayout(mainFile);
    panel_ = loadResource(look_.panelFile);
    if (panel_) {
        addChild(panel_)->setVisible(false);
        panelAt_ = panel_->getPosition();
        panelSize_ = panel_->getContentSize();
    }
    stopAt_ = stop_->getPosition();
    touchAt_ = touch_->getPosition();
    touchSize_ = touch_->getContentSize();
    for (Node* hidden :
         std::initializer_list<Node*>{stop_.get(), fight_.get(), name_.get(), count_.get(), select_.get()})
        hidden->setVisible(false);
    blood_->setPercentage(0);
}

void RaidAircraft::bind(LayoutBinder& layout) {
    layout.member("m_pCraft", craft_);
    layout.member("m_pBlood", blood_);
    layout.member("m_pName", name_);
    layout.member("m_pNodeSelect", select_);
    layout.member("m_pNodeCount", count_);
    layout.member("m_pStop", stop_);
    layout.member("m_pFIght", fight_);
    layout.member("m_pTouch", touch_);
    layout.member("m_pNodeOur", our_);
    layout.member("m_pNodeOu", ours_);
    layout.member("m_pNodeEn", enemy_);
    layout.member("m_pRoot", root_);
    layout.member("m_pFlayer", figure_);
    layout.member("menu", menu_);
    layout.button("onLookClick", &RaidAircraft::onLookClick);
    layout.button("onStopClick", &RaidAircraft::onStopClick);
    layout.button("onFightClick", &RaidAircraft::onFightClick);
    layout.button("onDetailClick", &RaidAircraft::onDetailClick);
}

std::optional<RaidFlyer> RaidAircraft::getPlayerData() const {
    return key_ ? look_.find(key_) : std::nullopt;
}

bool RaidAircraft::isMine() const {
    return key_ != 0 && key_ == look_.myKey();
}

float RaidAircraft::speedOf(int fly) const {
    const Vey_KarosAirCraftTemplete* aircraft = templateOf(fly);
    return aircraft ? aircraft->speed : 0;
}

void RaidAircraft::setTemplete(int fly, int blood) {
    const std::string_view timeline = raidflight::bloodTimeline(blood);
    if (fly != shownFly_) {
        const Vey_KarosAirCraftTemplete* aircraft = templateOf(fly);
        if (!aircraft) return;
        craft_->removeAllChildren();
        if (Ref<Node> figure = loadResource(aircraft->iconPath)) craft_->addChild(figure);
        shownFly_ = fly;
    }
    if (figure_ && craft_->getChildren().size() > 0) {
        figure_->setRotation(0);
        if (Timelines* timelines = Timelines::of(craft_->getChildren().front())) timelines->play(timeline);
    }
}

void RaidAircraft::showFlyer(const RaidFlyer& flyer, bool rebuildFigure) {
    blood_->setPercentage(static_cast<float>(std::clamp(flyer.blood, 0, 100)));
    if (rebuildFigure || shownFly_ < 0) {
        setTemplete(flyer.fly, flyer.blood);
    } else {
        setTemplete(shownFly_, flyer.blood);
    }
    name_->setText(flyer.name);
    speed_ = speedOf(flyer.fly);
    if (!look_.hasCamps) {
        ours_->setVisible(true);
        enemy_->setVisible(false);
        return;
    }
    const std::optional<RaidFlyer> me = look_.find(look_.myKey());
    const bool sameCamp = !me || me->camp == flyer.camp;
    ours_->setVisible(sameCamp);
    enemy_->setVisible(!sameCamp);
}

std::string_view RaidAircraft::dotPicture(const RaidFlyer& flyer) const {
    if (isMine()) return "pic_point_myself.png";
    if (!look_.hasCamps) return "pic_point_team.png";
    const std::optional<RaidFlyer> me = look_.find(look_.myKey());
    return !me || me->camp == flyer.camp ? "pic_point_team.png" : "pic_point_enemy.png";
}

void RaidAircraft::setData(RaidPlayerKey key) {
    key_ = key;
    flying_ = false;
    stop_->setVisible(false);
    setVisible(true);
    const std::optional<RaidFlyer> flyer = getPlayerData();
    if (!flyer) return;
    showFlyer(*flyer, true);
    fly(*flyer);
    // Standing still, an enemy faces the own camp; a chase with no point to follow faces its camp's way.
    const bool standing =
        look_.motion == RaidMotion::line ? flyer->start == flyer->end : !goalPosition(*flyer);
    if (look_.hasCamps && !flying_ && standing) root_->setRotation(enemy_->isVisible() ? 180 : 0);
}

void RaidAircraft::upDatePlane() {
    const std::optional<RaidFlyer> flyer = getPlayerData();
    if (!flyer) return;
    setVisible(true);
    stop_->setVisible(false);
    showFlyer(*flyer, false);
    if (willNeedShow_) {
        pathShown_ = true;
        willNeedShow_ = false;
    }
    fly(*flyer);
}

std::optional<Point> RaidAircraft::goalPosition(const RaidFlyer& flyer) const {
    if (look_.motion == RaidMotion::line) return flyer.end;
    const RaidMapPoint* point = RaidMapPoint::onMap(getParent(), flyer.goal);
    if (!point) return std::nullopt;
    return point->getPosition();
}

/// Places the aircraft where the clock says, and starts its flight if it has not landed.
void RaidAircraft::fly(const RaidFlyer& flyer) {
    stopAllActions();
    flying_ = false;
    trail_.clear();
    trailTouch(0);
    const double now = serverNow();
    if (look_.motion == RaidMotion::line) {
        const raidflight::LineFix fix =
            raidflight::lineFixAt({flyer.start, flyer.end, speed_, flyer.startSec}, now);
        setPosition(fix.position);
        lineEnd_ = flyer.end;
        flying_ = fix.flying;
        if (flying_) turnTo(flyer.end - flyer.start, 0.1f);
    } else {
        const std::optional<Point> goal = goalPosition(flyer);
        if (flyer.startSec < 1 || !goal) {
            setPosition(flyer.start);
            cleanPoint();
            return;
        }
        if (*goal == flyer.start) {
            setPosition(flyer.start);
            setVisible(false);
            return;
        }
        setPosition(raidflight::chaseFixAt(flyer.start, *goal, speed_, flyer.startSec, now));
        flying_ = getPosition() != *goal;
        if (flying_) turnTo(*goal - getPosition(), 0.1f);
    }
    if (flying_) {
        if (isMine()) stop_->setVisible(true);
        drawPath();
        return;
    }
    cleanPoint();
    // A record that has not set off (no start second) stands at its start, short of its goal.
    if (look_.motion != RaidMotion::line || getPosition() != flyer.end) return;
    // A flight that ended while no map showed it rests at its end, as if the record said so.
    RaidFlyer atRest = flyer;
    atRest.start = flyer.end;
    land(atRest);
}

void RaidAircraft::turnTo(Point along, float seconds) {
    const bool turned =
        look_.hasCamps && look_.find(look_.myKey()).value_or(RaidFlyer{}).camp == RaidCamp::defenders;
    const float degrees = raidflight::heading(along, turned);
    root_->stopAllActions();
    if (seconds > 0) {
        root_->runAction(engine::actions::rotateTo(seconds, degrees));
    } else {
        root_->setRotation(degrees);
    }
}

/// At rest at the goal: inside the point or beside it.
void RaidAircraft::land(const RaidFlyer& flyer) {
    if (look_.insideGoal) setVisible(!look_.insideGoal(flyer));
    if (look_.arrived) look_.arrived(*this, flyer, false);
}

void RaidAircraft::tick(float seconds) {
    Zan_LayerWindow::tick(seconds);
    trailTouch(seconds);
    if (!flying_) return;
    const std::optional<RaidFlyer> flyer = getPlayerData();
    const std::optional<Point> goal = flyer ? goalPosition(*flyer) : std::nullopt;
    if (!goal) return;
    const raidflight::ChaseStep step = raidflight::chaseStep(getPosition(), *goal, speed_, seconds);
    setPosition(step.position);
    if (look_.motion == RaidMotion::chase && !step.arrived) turnTo(*goal - getPosition(), 0);
    sincePath_ += seconds;
    if (sincePath_ >= pathRedraw) {
        sincePath_ = 0;
        drawPath();
    }
    if (!step.arrived) return;
    flying_ = false;
    stop_->setVisible(false);
    count_->setVisible(false);
    cleanPoint();
    if (look_.motion == RaidMotion::chase) return;
    // Landed: the aircraft stands at its end, inside the point there or beside it.
    RaidFlyer atRest = *flyer;
    atRest.start = flyer->end;
    if (look_.insideGoal) setVisible(!look_.insideGoal(atRest));
    if (look_.arrived) look_.arrived(*this, atRest, true);
}

void RaidAircraft::setResData(RaidPlayerKey key, bool mayFight) {
    key_ = key;
    const std::optional<RaidFlyer> flyer = getPlayerData();
    if (!flyer) return;
    flying_ = false;
    setPosition({});
    showFlyer(*flyer, true);
    setVisible(true);
    stop_->setVisible(false);
    const bool enemy = enemy_->isVisible();
    fight_->setVisible(enemy && mayFight && look_.fight);
    if (enemy) root_->setRotation(180);
    // The chasing raids keep open the panel of the player looked at last.
    const bool looked =
        look_.motion == RaidMotion::chase && key_ == RaidManager::of(look_.raid).getLastLookKey();
    seated_ = true;
    const bool opened = looked || key_ == RaidManager::of(look_.raid).getOpenSeatKey();
    if (panel_ && opened) showPanel();
    select_->setVisible(opened);
}

void RaidAircraft::setIsOur() {
    our_->setVisible(true);
    if (look_.motion == RaidMotion::chase && panel_) hidePanel();
}

void RaidAircraft::setHalf() {
    if (!craft_->getChildren().empty())
        if (Timelines* timelines = Timelines::of(craft_->getChildren().front())) timelines->play("half");
    menu_->setEnabled(false);
}

void RaidAircraft::dead() {
    dead_ = true;
    for (Node* hidden : {our_.get(), enemy_.get(), ours_.get(), select_.get()}) hidden->setVisible(false);
    if (panel_) hidePanel();
    setVisible(true);
    if (!craft_->getChildren().empty())
        if (Timelines* timelines = Timelines::of(craft_->getChildren().front())) timelines->play("dead");
}

/// Lays touch areas, each the size of the figure's, along the way that the aircraft has just flown, one for
/// every half second of it; at rest, or in a seat, the figure's own is the only one.
void RaidAircraft::trailTouch(float seconds) {
    const Node* map = getParent();
    if (!flying_ || seated_ || !map) trail_.clear();
    for (auto& [age, at] : trail_) age += seconds;
    while (trail_.size() > 1 && trail_[1].first >= touchTrailSeconds) trail_.pop_front();
    if (flying_ && !seated_ && map) trail_.emplace_back(0.f, getPosition());
    Node* menu = touch_->getParent();
    const size_t wanted = trail_.size() > 1 ? trailAreas : 0;
    while (trailTouches_.size() < wanted && menu) {
        const auto area = make<engine::MenuItem>();
        area->setContentSize(touchSize_);
        area->setOnTap([this](Node*) { onDetailClick(); });
        trailTouches_.push_back(menu->addChild(area));
    }
    for (size_t i = 0; i < trailTouches_.size(); ++i) {
        Node* area = trailTouches_[i];
        if (!area) continue;
        // The newest place that is at least this far back; a young flight reaches back to its start.
        const float back = touchTrailSeconds * static_cast<float>(i + 1) / trailAreas;
        const auto at = std::ranges::find_if(trail_ | std::views::reverse,
                                             [back](const auto& sample) { return sample.first >= back; });
        const bool shown = i < wanted && (at != trail_.rend() || i == 0);
        area->setVisible(shown);
        if (!shown) continue;
        const Point then = at != trail_.rend() ? at->second : trail_.front().second;
        // In the aircraft's own frame, which a camp's map may have turned.
        area->setPosition(touchAt_ + toLocal(map->toWorld(then)) - toLocal(map->toWorld(getPosition())));
    }
}

// The path

void RaidAircraft::showPoint() {
    pathShown_ = true;
    drawPath();
}

void RaidAircraft::closePoint() {
    pathShown_ = false;
    cleanPoint();
}

void RaidAircraft::cleanPoint() {
    for (const Weak<Node>& dot : dots_)
        if (dot) dot->setVisible(false);
    if (endMark_) endMark_->setVisible(false);
}

void RaidAircraft::drawPath() {
    Node* map = getParent();
    const std::optional<RaidFlyer> flyer = getPlayerData();
    if (!map || !flyer || !pathShown_ || !flying_) return cleanPoint();
    const std::optional<Point> goal = goalPosition(*flyer);
    if (!goal) return cleanPoint();
    if (!endMark_) {
        if (Ref<Node> mark = loadResource(endMarkFile)) endMark_ = map->addChild(mark, pathDepth);
    }
    if (endMark_) {
        endMark_->setPosition(*goal);
        endMark_->setVisible(true);
    }
    const std::vector<Point> places = raidflight::pathDots(getPosition(), *goal);
    if (places.size() > dots_.size()) engine::loadSheet(dotSheet);
    for (size_t i = 0; i < places.size(); ++i) {
        if (i == dots_.size()) dots_.push_back(map->addChild(Sprite::create(dotPicture(*flyer)), pathDepth));
        if (!dots_[i]) continue;
        dots_[i]->setPosition(places[i]);
        dots_[i]->setVisible(true);
    }
    for (size_t i = places.size(); i < dots_.size(); ++i)
        if (dots_[i]) dots_[i]->setVisible(false);
}

// The aircraft of a raid hear each other's panels open wherever they sit: on the map, or each in a seat
// of a mine or a ship.
void RaidAircraft::onEnter() {
    Zan_LayerWindow::onEnter();
    engine::observe(this, look_.className, [this](std::string_view payload) {
        RaidPlayerKey opened = 0;
        std::from_chars(payload.data(), payload.data() + payload.size(), opened);
        onRecieveOpen(opened);
    });
}

void RaidAircraft::onExit() {
    engine::stopObserving(this, look_.className);
    for (const Weak<Node>& dot : dots_)
        if (dot) dot->removeFromParent();
    dots_.clear();
    if (endMark_) endMark_->removeFromParent();
    Zan_LayerWindow::onExit();
}

// Buttons

void RaidAircraft::onLookClick() {
    const std::optional<RaidFlyer> flyer = getPlayerData();
    RaidManager& raid = RaidManager::of(look_.raid);
    if (dead_ || !flyer || (look_.raid != RaidKind::karos && raid.getIsEnd())) return;
    // The panel has done its work: the seats placed again after the report leave it closed, and on a map,
    // where it stood still while the aircraft flew on, it does not stay behind over the map.
    if (seated_) RaidManager::of(look_.raid).setOpenSeatKey(0);
    if (!seated_ && panel_) {
        hidePanel();
        select_->setVisible(false);
    }
    raid.setLastLookKey(key_);
    raid.requestRoleDetail(flyer->roleID, flyer->serverID);
}

void RaidAircraft::onStopClick() {
    if (dead_ || !getPlayerData()) return;
    RaidManager::of(look_.raid).stopMoving();
    flying_ = false;
    stop_->setVisible(false);
    count_->setVisible(false);
    const Point here{std::trunc(getPosition().x), std::trunc(getPosition().y)};
    look_.stopAt(here);
    if (look_.motion == RaidMotion::chase) cleanPoint();
}

void RaidAircraft::onFightClick() {
    const std::optional<RaidFlyer> flyer = getPlayerData();
    if (dead_ || !flyer || !look_.fight) return;
    if (seated_) RaidManager::of(look_.raid).setOpenSeatKey(0);
    look_.fight(*this, *flyer);
}

void RaidAircraft::onDetailClick() {
    if (dead_ || !getPlayerData() || !panel_) return;
    if (panel_->isVisible()) {
        hidePanel();
        select_->setVisible(false);
        if (seated_) RaidManager::of(look_.raid).setOpenSeatKey(0);
        return closePoint();
    }
    if (flying_) showPoint();
    select_->setVisible(true);
    showPanel();
    if (seated_) RaidManager::of(look_.raid).setOpenSeatKey(key_);
    if (look_.motion == RaidMotion::chase) RaidManager::of(look_.raid).setLastLookKey(key_);
    engine::notify(look_.className, std::to_string(key_));
}

/// Above the aircraft as laid out; an aircraft at the top of the map's view, at a camp's base, opens it
/// below itself instead, so that its buttons can be reached.
/// An aircraft with its panel open also stands over the other aircraft, whose figures would otherwise
/// cover the panel's buttons and take their taps.
void RaidAircraft::showPanel() {
    if (!panel_->isVisible()) {
        panel_->setVisible(true);
        restDepth_ = getZOrder();
        setZOrder(restDepth_ + 1);
        listenAfresh(*panel_);
    }
    fitPanel();
    // An aircraft drawn small, in a seat or on a far map, still opens its buttons at their own size, the
    // panel standing as much higher as it has grown.
    const Node* holder = panel_->getParent();
    const float drawnScale = holder ? (holder->toWorld({1, 0}) - holder->toWorld({0, 0})).length() : 1;
    const float grown = drawnScale > 0 && drawnScale < 1 ? 1 / drawnScale : 1;
    panel_->setScale(grown);
    const Point at{panelAt_.x, panelAt_.y + panelSize_.height * (grown - 1) / 2};
    panel_->setPosition(at);
    const Node* view = getParent();
    while (view && !view->clipsChildren()) view = view->getParent();
    if (!view) return;
    constexpr float margin = 6;
    if (panel_->getWorldBounds().top() + margin > view->getWorldBounds().top())
        panel_->setPosition({at.x, -at.y});
    if (const Node* map = getParent()) {
        panelOnMap_ = map->toLocal(panel_->getParent()->toWorld(panel_->getPosition()));
        stopOnMap_ = map->toLocal(stop_->getParent()->toWorld(stopAt_));
    }
}

void RaidAircraft::holdPanel() {
    const Node* map = getParent();
    if (seated_ || !map || !panel_ || !panel_->isVisible()) return;
    panel_->setPosition(panel_->getParent()->toLocal(map->toWorld(panelOnMap_)));
    stop_->setPosition(stop_->getParent()->toLocal(map->toWorld(stopOnMap_)));
}

void RaidAircraft::visit(engine::Renderer& renderer, const engine::Transform& parent) {
    // Here rather than in a tick: the aircraft may have moved in a tick, an action or a reply since the last
    // frame, and the panel is drawn, and touched, where it was. In a seat the aircraft stands still.
    holdPanel();
    Zan_LayerWindow::visit(renderer, parent);
}

/// The panel's shade ends after its last shown button, with the margin that it has before its first: a
/// hidden Fight leaves no empty shade. Centred on the aircraft, the shade shrinks from both sides.
void RaidAircraft::fitPanel() {
    float left = panelSize_.width, right = 0;
    for (const Ref<Node>& child : panel_->getChildren()) {
        const Rect bounds = child->getBounds();
        left = std::min(left, bounds.left());
        if (child->isVisible() && bounds.size.width > 0) right = std::max(right, bounds.right());
    }
    const float width =
        right > 0 ? std::min(panelSize_.width, right + std::max(left, 0.0f)) : panelSize_.width;
    panel_->setContentSize({width, panelSize_.height});
}

void RaidAircraft::hidePanel() {
    if (!panel_->isVisible()) return;
    panel_->setVisible(false);
    stop_->setPosition(stopAt_);
    setZOrder(restDepth_);
}

void RaidAircraft::onRecieveOpen(RaidPlayerKey opened) {
    if (opened == key_) return;
    if (panel_) hidePanel();
    select_->setVisible(false);
}
