/*
 * Runs the raid's map: islands, aircraft, the routes from activated islands to the big boss, and a
 * panel for each small island. The constructor builds all of it from the manager's present state,
 * and later pushes refresh the same nodes in place through onUpdate. An island is entered by
 * request: its detail is asked for, and the reply opens the fight window. After the war's end the
 * handlers still clear waiting messages but change nothing on the map, and a timer brings the
 * closing window.
 */
#include "Game/raids/view/dragon/Vey_LayerDragonMain.h"

#include "Common/Lookup.h"
#include "Common/text/Format.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/raids/data/RaidFlight.h"
#include "Game/raids/data/Vey_DragonManager.h"
#include "Game/raids/view/cartoons/RaidCartoons.h"
#include "Game/raids/view/dragon/DragonWindows.h"
#include "Game/raids/view/map/RaidAircrafts.h"
#include "Game/raids/view/map/Vey_NodeSmallBossPoint.h"
#include "Game/ui/RunningScene.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/view/NSGameHelperWidgets.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/Pictures.h"
#include "engine/scene/Director.h"

namespace {

using enum DragonIslandState;

// The distance aimed at between two dots of a route, in the map's own units.
constexpr float routeStep = 20;
constexpr int routeDepth = 3;
constexpr float endDelay = 2;

Vey_DragonManager& dragon() {
    return *Vey_DragonManager::getInstance();
}

/// Seconds between the dots of a route as it is drawn.
float routeDelay() {
    // The text holds milliseconds: "250" gives 0.25 seconds. A text that is no number gives 0, and
    // the whole route then appears at once.
    return static_cast<float>(std::atoi(getText("20000497").c_str())) / 1000;
}

}  // namespace

Vey_LayerDragonMain::Vey_LayerDragonMain() : RaidMapWindow(RaidKind::dragon) {
    // The flag is off only while the islands are built before the war, when more than warSeconds
    // remain until its end. It is switched on again as soon as they stand.
    dragon().setIsShownAnimation(dragon().getEndTime() - ::serverTime() <= DragonTables::warSeconds);
    loadMap("ccbfiles/gui_main_dragon.ccbi", "ccbfiles/obj_dragon_map.ccbi");
    const DragonTables& tables = dragon().tables();
    for (size_t sheet = 0; sheet < 2; ++sheet) engine::loadSheet(tables.islandSheets[sheet]);
    engine::loadSheet("pic_megawar.plist");
    // This has to come before redrawIslands: the routes run to bigBoss_, which is set here, and
    // without it none is drawn.
    buildIslands();
    dragon().setIsShownAnimation(true);
    // The routes that stand already are drawn at once; those of islands activated later run out dot by dot.
    redrawIslands(false);
    buildAircraft();
    parts_.show(loadResource("ccbfiles/efc_dragon_myenchant.ccbi"));
    timers().every("clock", 1, [this] { tikctime(); });
    // The timer first fires after a second, so the clocks are filled by hand now.
    tikctime();
    addPartyEntrance(*this, partyHolder_ ? partyHolder_.get() : nullptr);
    // Before the war the map waits under the countdown.
    runAction(engine::actions::call([this] {
        // The time is read again when the action runs; the constructor's earlier reading is not
        // reused.
        if (dragon().getEndTime() - ::serverTime() > DragonTables::warSeconds)
            addChild(make<Vey_LayerDragonTimeCount>());
    }));

    listen<CarlosRelicUpdate>([this](const auto&) { onUpdate(); });
    listen<CarlosRelicWarUpdate>([this](const auto&) { onUpdate(); });
    listen<RaidResult>(dragonRaid.move.reply, [this](const RaidResult& reply) { onMoveReply(reply); });
    listen<BossRaidRoleDetailReply>(dragonRaid.roleDetail.reply,
                                    [this](const BossRaidRoleDetailReply& reply) {
                                        Zan_Message::removeALLMessage();
                                        if (!hasEnded()) openDragonPlayerReport(*this, reply.monsters);
                                    });
    listen<CarlosRelicIslandDetailReply>([this](const auto& reply) { onIslandDetail(reply); });
    listen<CarlosRelicWarEnd>([this](const auto& push) { onWarEnd(push); });
}

void Vey_LayerDragonMain::bind(LayoutBinder& layout) {
    // The base class binds its own members from the same layout, so leaving this out would leave
    // them empty.
    RaidMapWindow::bind(layout);
    parts_.bind(layout, "m_pNodeRole{}");
    layout.member("m_pNodeBossTime", bossTime_);
    layout.member("m_pTimeBossDes", bossTimeText_);
    // The layout numbers its panels from 1 and the array from 0, so island 1 has panels_[0].
    for (int n = 1; n <= smallIslands; ++n) {
        BossPanel& panel = panels_[n - 1];
        panel.bind(layout, n);
        layout.member(format("m_pNodeBossUnActive%d", n), panel.unactive);
        layout.member(format("m_pNodeBossActive%d", n), panel.active);
        layout.member(format("m_pBossAttack%d", n), panel.attack);
        layout.member(format("m_pBossBeAttack%d", n), panel.beAttack);
    }
    layout.button("onChatClick", [] {});
    layout.button("onDamageClicked", &Vey_LayerDragonMain::onDamageClicked);
}

void Vey_LayerDragonMain::buildIslands() {
    for (const auto& [key, island] : dragon().islands()) {
        const bool big = island.targID == Vey_Dragon_island::bigBossID;
        auto point = make<Vey_NodeSmallBossPoint>(
            island.targID, big ? Vey_NodeSmallBossPoint::big : Vey_NodeSmallBossPoint::small);
        addPoint(point, island.pos);
        point->setData();
        if (big) bigBoss_ = point;
        // This is how the map leads into a fight: the island's detail is requested, and
        // onIslandDetail opens the window when the reply comes. lastLook keeps a map that is built
        // again from asking a second time; a lost fight clears it.
        if (point->getInPlane() && !island.lastLook) {
            dragon().getDragonIslandBy(island.targID)->lastLook = true;
            // The id is copied because the action may run after this loop, when the island
            // reference is gone.
            const int id = island.targID;
            runAction(engine::actions::call([id] { dragon().cs_carlos_relic_island_detail(id); }));
        }
    }
}

void Vey_LayerDragonMain::buildAircraft() {
    for (const auto& [key, player] : dragon().players()) addAircraft(make<Vey_NodeDragonAirCraft>(), key);
    if (RaidAircraft* mine = getCraftByID(dragon().getMyPlayer().key())) {
        const std::optional<RaidFlyer> me = mine->getPlayerData();
        // Centres the map only on an aircraft at rest; one in flight leaves the view where it is.
        if (me && me->start == me->end) centreOn(mine->getPosition());
    }
}

int Vey_LayerDragonMain::activatedIslands() const {
    // The big boss's island is left out, since only the small ones share the bonuses in
    // updateBossInfo.
    return static_cast<int>(std::ranges::count_if(dragon().islands(), [](const auto& entry) {
        return entry.second.targID != Vey_Dragon_island::bigBossID && entry.second.islandState == activated;
    }));
}

void Vey_LayerDragonMain::redrawIslands(bool animate) {
    const Vey_Dragon_island* big = dragon().getDragonIslandBy(Vey_Dragon_island::bigBossID);
    const bool bigAwake = big && big->islandState == bigBossOpen;
    for (int n = 1; n <= smallIslands; ++n) {
        const Vey_Dragon_island* island = dragon().getDragonIslandBy(n);
        // Once the big boss is open the routes have done their work and are removed, even those of
        // islands that are still activated.
        if (bigAwake) {
            toDelPointsByTarget(n);
        } else if (island && island->islandState == activated) {
            toAddPointsByTarget(n, animate);
        }
        updateBossInfo(n);
    }
}

// Hides the three states of a panel and then shows at most one of them. An id without a panel,
// such as one past the last small island, is ignored, and an island that the manager lacks leaves
// its panel blank.
void Vey_LayerDragonMain::updateBossInfo(int islandID) {
    BossPanel* panel = elementAt(panels_, islandID - 1);
    const Vey_Dragon_island* island = dragon().getDragonIslandBy(islandID);
    if (!panel) return;
    panel->info->setVisible(false);
    panel->unactive->setVisible(false);
    panel->active->setVisible(false);
    if (!island) return;
    if (const std::string* frame = dragon().getNatualImageByType(island->natureType))
        NSGameHelper::setSpriteFrame(panel->nature, *frame);
    switch (island->islandState) {
        case bossAlive: {
            panel->info->setVisible(true);
            const auto* look = dragon().getDragonIslandTempleteByNatureType(island->natureType);
            panel->name->setText(look ? look->name : "");
            const float percent = raidflight::hpPercent(island->nowHp, island->maxHp);
            panel->bar->setPercentage(percent);
            panel->percent->setText(raidflight::percentText(percent));
            return;
        }
        case bossDefeated: panel->unactive->setVisible(true); return;
        default: break;
    }
    const int count = activatedIslands();
    // Guards the divisions below: with no activated island there is nothing to share and the panel
    // stays hidden.
    if (count < 1) return;
    panel->active->setVisible(true);
    // The manager's figure is divided among the activated islands, and its sign is dropped: -30
    // with two islands shows 15% on each.
    panel->attack->setText(format("%d%%", std::abs(dragon().getAttack()) / count));
    panel->beAttack->setText(format("%d%%", std::abs(dragon().getDamage()) / count));
}

Point Vey_LayerDragonMain::bigBossEgg() const {
    if (!bigBoss_) return {};
    const Node* egg = bigBoss_->getEgg();
    if (!egg || !map()) return bigBoss_->getPosition();
    // The egg sits inside the boss's node while the route is laid on the map, so its centre goes
    // through world coordinates into the map's. Without a map or an egg the boss's own position
    // serves.
    return map()->toLocal(egg->toWorld(egg->getContentSize().center()));
}

// Lays a start piece, evenly spaced dots and an end piece from an island to the big boss's egg.
// With animate each later piece waits its turn unseen.
void Vey_LayerDragonMain::toAddPointsByTarget(int islandID, bool animate) {
    const RaidMapPoint* start = getResByID(islandID);
    std::vector<Weak<Node>>& route = routes_[islandID];
    // A route that already stands is left alone, so this can be called at every update without
    // laying a second one.
    if (!start || !map() || !bigBoss_ || !route.empty()) return;
    const Point from = start->getPosition();
    const Point to = bigBossEgg();
    const Point way = to - from;
    // The length is cut down to whole steps and the dots are spread evenly: 210 units give 10
    // steps of 21, so nine dots lie between the ends. Under 20 units the count is 0, the loop does
    // not run, and nothing is divided by it.
    const int count = static_cast<int>(way.length() / routeStep);
    const float delay = routeDelay();
    auto place = [&](std::string_view file, Point position, float after) {
        Ref<Node> node = loadResource(file);
        if (!node) return;
        node->setPosition(position);
        // The map owns the piece and the route keeps a weak pointer, just enough to remove it
        // later.
        route.push_back(map()->addChild(node, routeDepth));
        if (!animate || after <= 0) return;
        node->setVisible(false);
        node->runAction(engine::actions::sequence(engine::actions::delay(after), engine::actions::show()));
    };
    place("ccbfiles/obj_dragon_pointstart.ccbi", from, 0);
    for (int i = 1; i < count; ++i)
        place("ccbfiles/obj_dragon_point.ccbi", from + way * (static_cast<float>(i) / count), i * delay);
    // The end piece comes last: with 10 steps of 0.25 seconds it appears after 2.5 seconds.
    place("ccbfiles/obj_dragon_pointend.ccbi", to, count * delay);
}

void Vey_LayerDragonMain::toDelPointsByTarget(int islandID) {
    const auto found = routes_.find(islandID);
    if (found == routes_.end()) return;
    // A piece that is already gone from the map reads as null and is skipped.
    for (const Weak<Node>& node : found->second)
        if (node) node->removeFromParent();
    // Erasing the entry lets toAddPointsByTarget draw this route again, as it refuses while pieces
    // are listed.
    routes_.erase(found);
}

void Vey_LayerDragonMain::tikctime() {
    parts_.showStage();
    const int32_t bigBossEnd = dragon().getBigBossEndTime();
    // Widened before subtracting, so the difference cannot overflow 32 bits. An end time of 0
    // gives a negative rest, and the label is hidden.
    const int64_t left = static_cast<int64_t>(bigBossEnd) - ::serverTime();
    bossTime_->setVisible(bigBossEnd > 0 && left > 0);
    if (left > 0) bossTimeText_->setText(format(getText("20000496"), left));
}

// Replies

void Vey_LayerDragonMain::onUpdate() {
    if (hasEnded()) return Zan_Message::removeALLMessage();
    // Both pushes share this handler, so both lists of players are applied whichever of them came.
    updateAircraft(dragon().updatePlayers());
    updateAircraft(dragon().warUpdatePlayers());
    for (const auto& [key, island] : dragon().islands())
        if (auto* point = dynamic_cast<Vey_NodeSmallBossPoint*>(getResByID(island.targID)))
            point->updateRes();
    // Only islands without a route get one now, dot by dot; the routes already drawn do not start
    // over.
    redrawIslands(true);
}

void Vey_LayerDragonMain::onMoveReply(const RaidResult& reply) {
    Zan_Message::removeALLMessage();
    if (hasEnded()) return;
    Zan_Message::showResult(raidMoveFailures, reply.result);
    if (RaidAircraft* mine = getCraftByID(dragon().getMyPlayer().key())) mine->setWillNeedShow(true);
}

void Vey_LayerDragonMain::onIslandDetail(const CarlosRelicIslandDetailReply& reply) {
    Zan_Message::removeALLMessage();
    if (hasEnded()) return;
    // The fight window receives just the id and looks the island up itself, so the manager has to
    // take in the reply first. A null result opens nothing.
    if (const Vey_Dragon_island* island = dragon().applyIslandDetail(reply)) openDragonFight(island->targID);
}

void Vey_LayerDragonMain::onWarEnd(const CarlosRelicWarEnd& push) {
    Zan_Message::removeALLMessage();
    // A push that arrives when the map has already ended must not start a second timer.
    if (hasEnded()) return;
    closePartyPopUps();
    endWar();
    // No window changes under a fight: the window's timers wait until the player is back from it.
    if (push.result != CarlosRelicWarEnd::victory)
        return timers().once("end", 0, [] { openDragonTimeOut(); });
    // A victory leaves the map on view for two more seconds before the boxes replace it.
    timers().once("end", endDelay, [this] { ToEnd(); });
}

void Vey_LayerDragonMain::ToEnd() {
    openDragonReward(DragonRewardMode::endOfWar);
}

void Vey_LayerDragonMain::onDamageClicked() {
    if (dragon().getIsEnd()) return Zan_Message::showMessage("战斗已结束");
    // The listener is in place before the request goes out below, so the ranking opens only when
    // the war's figures have arrived.
    onArrival({dragonRaid.warBaseInfo.reply}, [this] {
        Zan_Message::removeALLMessage();
        // Without this, a later reply of the same kind would open another ranking over the map.
        stopListening(dragonRaid.warBaseInfo.reply);
        openDragonDamage(*this);
    });
    dragon().cs_carlos_relic_war_base_info();
}
