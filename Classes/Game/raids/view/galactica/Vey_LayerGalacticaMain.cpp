/*
 * Runs the battlefield map of a raid between two camps. The manager holds the state of ships,
 * homes and players; this window builds a node for each, and its message handlers then bring those
 * nodes in line with the manager. Players sitting in a ship have their aircraft hidden, and get
 * them back when the ship reaches a home and disappears. A timer redraws the clock, the gas counts
 * and the rebirth panel each second. Once the war has ended, the handlers ignore further messages.
 */
#include "Game/raids/view/galactica/Vey_LayerGalacticaMain.h"

#include "Common/text/Format.h"
#include "Game/raids/data/GalacticaLandings.h"
#include "Game/raids/data/RaidWindows.h"
#include "Game/raids/data/Vey_GalacticaManager.h"
#include "Game/raids/view/cartoons/RaidCartoons.h"
#include "Game/raids/view/chat/RaidTeamChat.h"
#include "Game/raids/view/galactica/Vey_NodeGalacticaResouce.h"
#include "Game/raids/view/karos/Vey_LayerKarosPlayerReport.h"
#include "Game/raids/view/map/RaidAircrafts.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/data/NSGameHelperText.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/MainSceneLayer.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/Pictures.h"

namespace {

constexpr int warLead = 1800;
constexpr int reliveCraftTag = 99;
constexpr int arrivalDepth = 10;
// The marker comes up after four seconds, while the landing, which lasts five, is still on screen.
constexpr float arrivalSeconds = 5, markerDelay = 4;
constexpr float reliveDelay = 2;
constexpr float endDelay = 2;
// Below zero, so the docks are drawn under whatever stands in the field at depth zero.
constexpr int dockDepth = -1;

Vey_GalacticaManager& galactica() {
    return *Vey_GalacticaManager::getInstance();
}

bool secondCamp() {
    return galactica().getMyType() == RaidCamp::defenders;
}

/// The node leaves its parent after `seconds`.
Ref<engine::Action> removeAfter(float seconds) {
    return engine::actions::sequence(engine::actions::delay(seconds), engine::actions::removeSelf());
}

}  // namespace

Vey_LayerGalacticaMain::Vey_LayerGalacticaMain() : RaidMapWindow(RaidKind::galactica) {
    buildField();
    relive_ = loadResource("ccbfiles/gui_megawar_relive.ccbi");
    if (relive_) addChild(relive_)->setVisible(false);
    // This aircraft has no player yet; tikctime() finds it by its tag and fills it in when a wait
    // for rebirth begins.
    craft_->addChild(make<Vey_NodeGalactiaAirCraft>(), 0, reliveCraftTag);
    timers().every("tick", 1, [this] { tikctime(); });
    // Called once by hand, so the clock and counts do not show the layout's texts until the first
    // second has passed.
    tikctime();
    addPartyEntrance(*this, partyHolder_ ? partyHolder_.get() : nullptr);
    // Run as an action, so the countdown is added after the constructor is done. With 2000 seconds
    // left it is shown; with 1800 or fewer it is not.
    runAction(engine::actions::call([this] {
        const int32_t end = galactica().getEndTime();
        if (end - ::serverTime() > warLead) addChild(make<Vey_LayerGalacticaTimeCount>(end, warLead));
    }));

    // The order matters: this hides the aircraft of seated players, and centreOnOwn() relies on
    // that to choose the ship instead of the aircraft.
    showHomesReached();
    centreOnOwn();
    // A player already waiting when the map opens sees the panel at once, without the delay that
    // tikctime() puts before it.
    if (const Vey_Galactica_Player* me = galactica().getSelfPlayer(); me && relive_)
        relive_->setVisible(me->rebornSec > static_cast<int32_t>(::serverTime()));

    listen<RaidResult>(galacticaRaid.move.reply, [this](const RaidResult&) {
        if (hasEnded()) return;
        Zan_Message::removeALLMessage();
        if (const Vey_Galactica_Player* me = galactica().getSelfPlayer())
            if (RaidAircraft* mine = getCraftByID(me->key())) mine->setWillNeedShow(true);
    });
    listen<GalaticaWarUpdate>([this](const auto&) { onUpdate(); });
    listen<GalaticaWarBaseInfoReply>([this](const auto&) { onRefresh(); });
    listen(&Vey_LayerGalacticaMain::onArrival);
    listen<CampRaidRoleDetailReply>(galacticaRaid.roleDetail.reply,
                                    [this](const CampRaidRoleDetailReply& reply) {
                                        if (hasEnded()) return;
                                        Zan_Message::removeALLMessage();
                                        auto report = make<Vey_LayerKarosPlayerReport>(CampRaid::galactica);
                                        report->setGerArrayAddReport(reply.monsters, reply.fights);
                                        addChild(report);
                                    });
    listen(&Vey_LayerGalacticaMain::onWarEnd);
}

/// The field, its docks, its ships and its aircraft.
void Vey_LayerGalacticaMain::buildField() {
    for (std::string_view sheet : {"pic_raid_marks.plist", "pic_megawar.plist"}) engine::loadSheet(sheet);
    loadMap("ccbfiles/gui_main_galactica.ccbi", "ccbfiles/obj_galactica_map.ccbi");
    if (Node* field = map()) {
        // The second camp sees the field turned round; what stands on it is turned back upright.
        const Size size = field->getContentSize();
        // Anchored and placed at its middle, so a half turn keeps the content over the same area.
        // On a field of 1000 by 600, a point at (200, 100) then appears at (800, 500), while the
        // nodes keep the positions the manager gives.
        auto content = make<Node>();
        content->setContentSize(size);
        content->setAnchor({0.5f, 0.5f});
        content->setPosition({size.width / 2, size.height / 2});
        content_ = field->addChild(content, 1);
        setField(content_);
        // The landings' layer gets the same anchor, size, place and turn as the content, so a
        // home's position can be used in it unchanged.
        showArrive_->setAnchor({0.5f, 0.5f});
        showArrive_->setContentSize(size);
        showArrive_->setPosition(content->getPosition());
        if (secondCamp()) {
            content->setRotation(180);
            showArrive_->setRotation(180);
        }
    }
    for (const auto& marks : {&ourMarks_, &enemyMarks_})
        for (const Member<Node>& mark : *marks) mark->setVisible(false);
    for (const auto& [id, home] : galactica().getHomes()) {
        const Vey_Galactica_EndPoint* dock = galactica().getEndPointByTarget(id);
        if (dock && content_)
            content_->addChild(Sprite::create(dock->resouce), dockDepth)->setPosition(home.pos);
    }
    // With the content's own half turn this makes 360 degrees, so ships and aircraft stand upright
    // for the second camp as well.
    const float upright = secondCamp() ? 180 : 0;
    for (const auto& [id, ship] : galactica().getResMap()) {
        auto node = make<Vey_NodeGalacticaResouce>(id, ship.maxNum);
        if (!addPoint(node, ship.pos)) continue;
        node->setRotation(upright);
        node->setData();
    }
    for (const auto& [key, player] : galactica().getMapPlayer()) {
        if (RaidAircraft* aircraft = addAircraft(make<Vey_NodeGalactiaAirCraft>(), key))
            aircraft->setRotation(upright);
    }
}

/// Hides the players inside the ships, and the ships that came home before the map opened.
void Vey_LayerGalacticaMain::showHomesReached() {
    for (const auto& [id, ship] : galactica().getResMap()) toGoInRes(id);
    // Ships that came home before the map opened are gone from it; their homes are lit at once.
    for (const auto& [homeID, home] : galactica().getHomes()) {
        for (const int8_t shipID : home.mineIDs) {
            Vey_NodeGalacticaResouce* node = shipNode(shipID);
            if (!node) continue;
            node->setVisible(false);
            // Marks the landing as already played. onArrival() goes through all the ships of a
            // home, and would otherwise replay this one when a later ship arrives there.
            node->setPreVisible(false);
            node->stopAllActions();
            node->cleanPoint();
            shipHome(shipID);
            // Markers are lit straight away here, so none is waiting to appear, and visibility
            // alone tells which is taken.
            if (Node* marker = markerOf(home, false)) marker->setVisible(true);
        }
    }
}

void Vey_LayerGalacticaMain::bind(LayoutBinder& layout) {
    RaidMapWindow::bind(layout);
    layout.member("m_pTimeCount", clock_);
    layout.member("m_pRebornCount", rebornCount_);
    layout.member("m_pOurResCount", ourRes_);
    layout.member("m_pEnResCount", enemyRes_);
    layout.member("m_pRebornOur", rebornOur_);
    layout.member("m_pRebornEn", rebornEn_);
    layout.member("m_pCraft", craft_);
    layout.member("m_pNodeShowArrive", showArrive_);
    // The layout counts its markers from 1 and the arrays from 0; markerOf() takes off the same
    // one.
    for (int n = 1; n <= 7; ++n) {
        layout.member(format("m_pNodeO%d", n), ourMarks_[static_cast<size_t>(n - 1)]);
        layout.member(format("m_pNodeE%d", n), enemyMarks_[static_cast<size_t>(n - 1)]);
    }
    layout.button("onChatClick", &Vey_LayerGalacticaMain::onChatClick);
    layout.button("onRebornClick", &Vey_LayerGalacticaMain::onRebornClick);
}

// The first entry asks for nothing, as the constructor has just built the map. Later ones request
// the whole state, and onRefresh() redraws the map when the reply comes.
void Vey_LayerGalacticaMain::onEnter() {
    RaidMapWindow::onEnter();
    // Back from a battle or another window: the field may have changed meanwhile.
    if (std::exchange(enteredBefore_, true)) galactica().cs_galatica_war_base_info();
}

Vey_NodeGalacticaResouce* Vey_LayerGalacticaMain::shipNode(int shipID) const {
    // Null when the map has no such ship or the point is of another type, so callers must check.
    return dynamic_cast<Vey_NodeGalacticaResouce*>(getResByID(shipID));
}

void Vey_LayerGalacticaMain::tikctime() {
    const int64_t now = ::serverTime();
    const int64_t left = galactica().getEndTime() - now;
    // Past the end the clock keeps its last text instead of counting below zero.
    if (left >= 0) clock_->setText(NSGameHelper::formatTimeStringHMS_colon(left));
    const Vey_Galactica_Player* me = galactica().getSelfPlayer();
    if (relive_ && me && me->rebornSec > now) {
        constexpr int showingTag = 0;
        // Starts the show just once per wait. Without the check for a pending action, every tick
        // would start another delayed show and fill the aircraft in again before the panel is
        // visible.
        if (!relive_->isVisible() && !relive_->getActionByTag(showingTag)) {
            relive_->runAction(engine::actions::tagged(
                showingTag,
                engine::actions::sequence(engine::actions::delay(reliveDelay), engine::actions::show())));
            if (auto* craft = dynamic_cast<RaidAircraft*>(craft_->getChildByTag(reliveCraftTag))) {
                craft->setResData(me->key(), false);
                craft->setIsOur();
                craft->setHalf();
            }
        }
        rebornCount_->setText(NSGameHelper::formatTimeStringHMS_colon(me->rebornSec - now));
    } else if (relive_) {
        // Cancels a show still pending, which would otherwise bring the panel up after the wait is
        // over.
        relive_->stopAllActions();
        relive_->setVisible(false);
    }
    const bool attacker = !secondCamp();
    const int win = galactica().getWinGas();
    ourRes_->setText(
        shown::countOf(attacker ? galactica().getAttackerGas() : galactica().getDefinederGas(), win));
    enemyRes_->setText(
        shown::countOf(attacker ? galactica().getDefinederGas() : galactica().getAttackerGas(), win));
}

void Vey_LayerGalacticaMain::toGoInRes(const Seats& list, int shipID) {
    for (const Vey_Galactica_p_s& entry : list) {
        RaidAircraft* aircraft = getCraftByID(entry.key());
        const Vey_Galactica_Player* player = galactica().getPlayerByKey(entry.key());
        // A ship's list alone is not enough: an aircraft is hidden only if its player's own target
        // is this ship, so one bound elsewhere stays in view.
        if (!aircraft || !player || player->targetID != shipID) continue;
        aircraft->setVisible(false);
        aircraft->stopAllActions();
        aircraft->closePoint();
    }
}

void Vey_LayerGalacticaMain::toGoInRes(int shipID) {
    const Vey_GalacticaRes* ship = galactica().getResByResID(static_cast<int8_t>(shipID));
    if (!ship) return;
    for (const Seats* list : {&ship->attackers, &ship->defenders, &ship->attackersW, &ship->defendersW})
        toGoInRes(*list, shipID);
}

void Vey_LayerGalacticaMain::toOutRes(const Seats& list, int shipID) {
    const Vey_NodeGalacticaResouce* node = shipNode(shipID);
    if (!node) return;
    for (const Vey_Galactica_p_s& entry : list) {
        Vey_Galactica_Player* player = galactica().getPlayerByKey(entry.key());
        if (!player) continue;
        // The player is set down where the ship's node stands, with no target and no start time.
        // The record is changed before upDatePlane(), so the aircraft is brought up to date with
        // the new values and then made visible, undoing toGoInRes().
        player->targetID = 0;
        player->startPos = node->getPosition();
        player->startSec = 0;
        if (RaidAircraft* aircraft = getCraftByID(entry.key())) {
            aircraft->stopAllActions();
            aircraft->upDatePlane();
            aircraft->closePoint();
            aircraft->setVisible(true);
        }
    }
}

// Empties a ship that has reached a home. Each list is cleared after its players are let out, so
// calling this again for the same ship finds nobody and does not pull players who have since flown
// on back to it.
void Vey_LayerGalacticaMain::shipHome(int shipID) {
    Vey_GalacticaRes* ship = galactica().getResByResID(static_cast<int8_t>(shipID));
    if (!ship) return;
    for (Seats* list : {&ship->attackers, &ship->defenders, &ship->attackersW, &ship->defendersW}) {
        toOutRes(*list, shipID);
        list->clear();
    }
    if (Vey_NodeGalacticaResouce* node = shipNode(shipID)) node->updatePlayer();
}

void Vey_LayerGalacticaMain::onArrival(const GalaticaHomeMines& push) {
    if (hasEnded()) return;
    for (const GalaticaHomeMines::Home& listed : push.homes) {
        const Vey_Galactica_Home* home = galactica().getResHomeByTarget(listed.homeID);
        if (!home) continue;
        // The push names just the homes; the ships come from the manager's record, which also
        // lists those that arrived earlier. If ship 3 is already home when ship 5 arrives, both
        // pass through here, but only ship 5 still has its pre-visible flag and gets a landing.
        for (const int8_t shipID : home->mineIDs) {
            Vey_NodeGalacticaResouce* node = shipNode(shipID);
            if (!node) continue;
            node->setVisible(false);
            node->cleanPoint();
            shipHome(shipID);
            if (node->getPreVisible()) {
                toCreateArrive(*home, node->seats());
                node->setPreVisible(false);
            }
        }
    }
}

void Vey_LayerGalacticaMain::toCreateArrive(const Vey_Galactica_Home& home, int seats) {
    const bool own = home.type == galactica().getMyType();
    const std::string file = landings::arrivalFile(own, seats, home.mineIDs.size());
    // With no file for this landing, or one that fails to load, the marker is still lit below.
    if (Ref<Node> landing = file.empty() ? nullptr : loadResource(file)) {
        if (secondCamp()) landing->setRotation(180);
        showArrive_->addChild(landing, arrivalDepth)->setPosition(home.pos);
        landing->runAction(removeAfter(arrivalSeconds));
    }
    if (Node* marker = markerOf(home, true)) {
        constexpr int showingTag = 0;
        // The tag lets markerOf() see that this marker is taken during the delay, before it is
        // visible.
        marker->runAction(engine::actions::tagged(
            showingTag,
            engine::actions::sequence(engine::actions::delay(markerDelay), engine::actions::show())));
    }
}

// Chooses the marker for the next ship at a home, or null if the home has none. With numbers 2 and
// 3, the first ship gets marks[1] and the next marks[2]. Passing `waiting` also counts a marker
// whose show is pending, so two ships in one push do not both take the first. A home without a
// second marker gets its first again.
Node* Vey_LayerGalacticaMain::markerOf(const Vey_Galactica_Home& home, bool waiting) const {
    constexpr int showingTag = 0;
    const bool own = home.type == galactica().getMyType();
    const landings::HomeMarkers numbers = landings::homeMarkers(home.homeID, own);
    if (numbers.first == 0) return nullptr;
    const auto& marks = own ? ourMarks_ : enemyMarks_;
    Node* first = marks[static_cast<size_t>(numbers.first - 1)];
    const bool busy = first->isVisible() || (waiting && first->getActionByTag(showingTag));
    if (numbers.second != 0 && busy) return marks[static_cast<size_t>(numbers.second - 1)];
    return first;
}

/// The own aircraft in the middle of the screen, or the ship it sits in.
void Vey_LayerGalacticaMain::centreOnOwn() {
    const Vey_Galactica_Player* me = galactica().getSelfPlayer();
    if (!me || !content_) return;
    const Node* target = getCraftByID(me->key());
    // A player inside a ship has a hidden aircraft, so the view goes to the ship he is bound to.
    if (!target || !target->isVisible()) target = getResByID(me->targetID);
    // Positions are in the content's own space; the transform carries them to its parent and takes
    // in the second camp's half turn.
    if (target) centreOn(content_->toParentTransform()(target->getPosition()));
}

void Vey_LayerGalacticaMain::onUpdate() {
    if (hasEnded()) return;
    for (const Vey_Galactica_Mine_s& change : galactica().getUpdateMine()) {
        Vey_NodeGalacticaResouce* node = shipNode(change.resID);
        if (!node) continue;
        // Visibility is kept across the update, so a ship that has already come home does not
        // reappear on the field.
        const bool visible = node->isVisible();
        node->updateRes(change);
        node->setVisible(visible);
    }
    for (const Vey_Galactica_Player_s& change : galactica().getUpdatePlayer())
        if (RaidAircraft* aircraft = getCraftByID(change.key())) aircraft->upDatePlane();
    // Comes after the aircraft are updated, so that players now seated in the changed ships end up
    // hidden.
    for (const Vey_Galactica_Mine_s& change : galactica().getUpdateMine()) toGoInRes(change.resID);
}

// Does for the whole map what onUpdate() does for the listed changes, in the same order: ships,
// aircraft, then hiding the seated players.
void Vey_LayerGalacticaMain::onRefresh() {
    if (hasEnded()) return;
    for (const auto& [id, ship] : galactica().getResMap()) {
        Vey_NodeGalacticaResouce* node = shipNode(id);
        if (!node) continue;
        const bool visible = node->isVisible();
        node->updateData();
        node->setVisible(visible);
    }
    for (const auto& [key, player] : galactica().getMapPlayer())
        if (RaidAircraft* aircraft = getCraftByID(key)) aircraft->upDatePlane();
    for (const auto& [id, ship] : galactica().getResMap()) toGoInRes(id);
}

void Vey_LayerGalacticaMain::onWarEnd(const GalaticaWarEnd& push) {
    if (hasEnded()) return;
    endWar();
    // The ranks are copied into the timer's function, since the push is a reference and the
    // function runs two seconds later.
    timers().once("end", endDelay, [ranks = push.ranks] {
        auto chat = make<Vey_LayerGalaticaChat>(CampChatPage::report);
        chat->setReportArray(ranks);
        chat->setType(CampChatType::warOver);
        if (MainSceneLayer* main = MainSceneLayer::running()) main->replaceSubLayer(chat, true);
    });
}

void Vey_LayerGalacticaMain::onChatClick() {
    auto chat = make<Vey_LayerGalaticaChat>(CampChatPage::chat);
    chat->setType(CampChatType::map);
    pushLayer(chat, Push::inPlace);
}

void Vey_LayerGalacticaMain::onRebornClick() {
    // The panel is not touched here; tikctime() hides it once the player's rebirth time is no
    // longer ahead.
    galactica().cs_galatica_reborn();
}
