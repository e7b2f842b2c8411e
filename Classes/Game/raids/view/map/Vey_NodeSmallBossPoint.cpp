/*
 * Draws the dragon raid's islands, small and big, from the records that the manager keeps, and
 * turns taps into moves, entries and activations. setData and updateRes both call placeButtons and
 * then onResetWnd; the order matters, because drawSmall hides the Enter and Go that placeButtons
 * has just shown. The record's islandLastState is shared state: it tells which change has already
 * been animated, so that repeated updates do not play it again. A move changes the player's own
 * record at once, and the next redraw reads it from there.
 */
#include "Game/raids/view/map/Vey_NodeSmallBossPoint.h"

#include "Common/net/SocketClient.h"
#include "Game/raids/data/RaidFlight.h"
#include "Game/raids/data/Vey_DragonManager.h"
#include "Game/raids/view/map/RaidAircraft.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/view/NSGameHelperWidgets.h"
#include "engine/layout/Timelines.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/Pictures.h"

namespace {

using enum DragonIslandState;

constexpr int effectTag = 10;
constexpr int warLead = DragonTables::warSeconds;
// States of the big island as drawBig treats them: at 4 it hides the boss's hit points, at 5 it
// shows the egg.
constexpr DragonIslandState bigEmpty{4};
constexpr DragonIslandState bigEgg{5};

Vey_DragonManager& dragon() {
    return *Vey_DragonManager::getInstance();
}

int64_t serverNow() {
    return SocketClient::getInstance()->getServerTime();
}

}  // namespace

// The size is set before loadPoint runs, because bind reads it to decide whether the big island's
// own members exist.
Vey_NodeSmallBossPoint::Vey_NodeSmallBossPoint(int islandID, Size size)
    : RaidMapPoint(RaidKind::dragon, islandID, warLead), size_(size) {
    loadPoint(size == big ? "ccbfiles/obj_dragon_bigboss.ccbi" : "ccbfiles/obj_dragon_smallboss.ccbi",
              "ccbfiles/obj_dragon_bossopen.ccbi");
    activate_->setVisible(false);
    if (size != big) return;
    bigBar_->setPercentage(0);
    // Above the big island, which stands low on the map.
    constexpr float above = 230;
    // Raised relative to the layout's own place: a panel at height 20 ends up at 250.
    if (Node* open = panel()) open->setPositionY(open->getPosition().y + above);
}

void Vey_NodeSmallBossPoint::bind(LayoutBinder& layout) {
    // The base binds Enter and Go, which loadPoint uses as soon as the layouts are read.
    RaidMapPoint::bind(layout);
    layout.member("m_pSpriteIsland", island_);
    layout.member("m_pSpriteBoss", boss_);
    layout.member("m_pNodeBoss", bossNode_);
    layout.member("m_pNodeRevive", reviveNode_);
    layout.member("m_pSpriteRevive", revive_);
    layout.member("m_pSpriteNatual", nature_);
    layout.member("m_pActivate", activate_);
    if (size_ == big) {
        layout.member("m_pNodeEgg", egg_);
        layout.member("m_pBigBossHPNode", bigHp_);
        layout.member("m_pBigbossSprite", bigBar_);
    }
    layout.button("onActivateClick", &Vey_NodeSmallBossPoint::onActivateClick);
}

Vey_Dragon_island* Vey_NodeSmallBossPoint::island() const {
    return dragon().getDragonIslandBy(pointID());
}

int Vey_NodeSmallBossPoint::ownGoal() const {
    return dragon().getMyPlayer().targetID;
}

void Vey_NodeSmallBossPoint::setData() {
    Vey_Dragon_island* record = island();
    // Leaves firstData_ set, so the pictures are still chosen on the first call that finds a
    // record.
    if (!record) return;
    if (firstData_) {
        firstData_ = false;
        setInPlane(false);
        const DragonTables& tables = dragon().tables();
        for (size_t sheet = 0; sheet < 2; ++sheet) engine::loadSheet(tables.islandSheets[sheet]);
        if (const Vey_DragonIslandTemplete* look =
                dragon().getDragonIslandTempleteByNatureType(record->natureType)) {
            NSGameHelper::setSpriteFrame(boss_, look->gerResouce);
            // The big island takes only its boss from the template; the other pictures stay as its
            // layout has them.
            if (size_ == small) {
                NSGameHelper::setSpriteFrame(nature_, look->enchantpic);
                NSGameHelper::setSpriteFrame(revive_, look->active);
                NSGameHelper::setSpriteFrame(island_, look->islandResource);
            }
        }
    }
    placeButtons();
    onResetWnd();
}

void Vey_NodeSmallBossPoint::updateRes() {
    if (!island()) return;
    // placeButtons returns early when the aircraft is not here and does not clear this itself.
    setInPlane(false);
    placeButtons();
    onResetWnd();
}

/// Enter shows once the player's aircraft stands on the island, Go while it does not.
void Vey_NodeSmallBossPoint::placeButtons() {
    // Dereferenced unchecked: a caller must have made sure that the record exists, as setData and
    // updateRes do.
    const Vey_Dragon_island& record = *island();
    const Vey_Carlos_Player& me = dragon().getMyPlayer();
    enter_->setVisible(false);
    go_->setVisible(true);
    if (me.targetID != pointID()) return panelFollows(OwnAircraft::elsewhere);
    // While the aircraft flies, startPos is the place it set out from, as go writes it; only once
    // it equals the island's position has the aircraft landed.
    if (me.startPos != record.pos) return panelFollows(OwnAircraft::onItsWay);
    go_->setVisible(false);
    const DragonIslandState fightable = size_ == big ? bigBossOpen : bossAlive;
    // Inside counts only while there is a boss to fight: on a small island whose boss is defeated
    // the player stands here, yet getInPlane gives false.
    setInPlane(record.islandState == fightable);
    enter_->setVisible(true);
    panelFollows(OwnAircraft::here);
}

void Vey_NodeSmallBossPoint::onResetWnd() {
    Vey_Dragon_island* record = island();
    if (!record) return;
    if (size_ == big) return drawBig(*record);
    drawSmall(*record);
}

// An effect that is already showing is left alone, so that updates do not restart it. If a file
// failed to load there is no child, and the next call tries again.
void Vey_NodeSmallBossPoint::setEffect(std::string_view file) {
    if (effect_ == file && reviveNode_->getChildByTag(effectTag)) return;
    reviveNode_->removeChildByTag(effectTag);
    effect_ = file;
    if (Ref<Node> effect = loadResource(file)) reviveNode_->addChild(effect, 0, effectTag);
}

void Vey_NodeSmallBossPoint::drawSmall(Vey_Dragon_island& record) {
    // The island may have left the activated state since the last drawing; that case starts the
    // watch again if it is still needed.
    timers().cancel("ouring");
    switch (record.islandState) {
        case bossAlive:
            if (!dragon().getIsShownAnimation()) timelines()->play("show");
            activate_->setVisible(false);
            bossNode_->setVisible(true);
            reviveNode_->setVisible(false);
            return;
        case bossDefeated:
            // Moving the last state on makes the death play once, however many updates follow.
            if (record.islandLastState == bossAlive) {
                timelines()->play("dead");
                record.islandLastState = bossDefeated;
            }
            setEffect("ccbfiles/efc_megawar_none.ccbi");
            bossNode_->setVisible(false);
            reviveNode_->setVisible(true);
            enter_->setVisible(false);
            go_->setVisible(false);
            activate_->setVisible(true);
            return;
        case activated:
            bossNode_->setVisible(false);
            reviveNode_->setVisible(true);
            enter_->setVisible(false);
            go_->setVisible(false);
            // Nothing is left to press on an activated island.
            activate_->setVisible(false);
            hidePanel();
            // Until the end time the island shows the passing effect, and a check on each frame
            // swaps it when the time comes, without waiting for an update. With the end at 1000
            // and the clock at 990, the swap comes ten seconds later.
            if (serverNow() >= dragon().getBigBossEndTime())
                return setEffect("ccbfiles/efc_megawar_our.ccbi");
            setEffect("ccbfiles/efc_megawar_ouring.ccbi");
            timers().everyFrame("ouring", [this] {
                if (serverNow() < dragon().getBigBossEndTime()) return;
                setEffect("ccbfiles/efc_megawar_our.ccbi");
                timers().cancel("ouring");
            });
            return;
        default: return;
    }
}

void Vey_NodeSmallBossPoint::drawBig(Vey_Dragon_island& record) {
    // Both figures are hidden first and the current state shows its own again, so any other state
    // leaves the island bare.
    bossNode_->setVisible(false);
    egg_->setVisible(false);
    if (record.islandState == bigEgg) {
        if (record.islandLastState != bigEgg) {
            timelines()->play("egg");
            record.islandLastState = bigEgg;
        }
        egg_->setVisible(true);
    } else if (record.islandState == bigBossOpen) {
        bossNode_->setVisible(true);
        bigBar_->setPercentage(raidflight::hpPercent(record.nowHp, record.maxHp));
        // The boss has just hatched: "showtime" plays first, and the hit points appear only when
        // it has finished.
        if (record.islandLastState == bigEgg) {
            record.islandLastState = bigBossOpen;
            timelines()->play("showtime");
            timelines()->setOnComplete(guarded(this, [this] {
                // Cleared before the next timeline starts, or the end of "boss" would call this
                // handler again.
                timelines()->setOnComplete({});
                timelines()->play("boss");
                bigHp_->setVisible(true);
            }));
        } else if (!bossShown_) {
            // The boss was already awake when this point first drew him, so the hatching is
            // skipped.
            timelines()->play("boss");
            bigHp_->setVisible(true);
        }
        // From now on an update only moves the bar and does not start the "boss" timeline over.
        bossShown_ = true;
    } else if (record.islandState == bigEmpty) {
        bigHp_->setVisible(false);
    }
}

bool Vey_NodeSmallBossPoint::canTap() const {
    return island() && dragon().getCanClick(pointID());
}

/// The big boss cannot be flown to before he wakes; an activated island has nothing more to do.
void Vey_NodeSmallBossPoint::onTapRefused() {
    const Vey_Dragon_island* record = island();
    // Taps on small islands are refused without a message.
    if (!record || size_ != big || record->islandState == bigBossOpen) return;
    // Once every island is activated the dragon is an egg for a moment: there is nothing left to activate.
    if (record->islandState == bigEgg) return Zan_Message::showMessage("巨龙正在苏醒，请稍候");
    Zan_Message::showMessage("巨龙尚未苏醒，激活全部岛屿后才能前往");
}

void Vey_NodeSmallBossPoint::go() {
    Vey_Dragon_island* record = island();
    if (dragon().getIsEnd() || !record) return;
    Vey_Carlos_Player& me = dragon().getMyPlayer();
    // Read before the target is overwritten; the island being left is needed below.
    const int oldGoal = me.targetID;
    dragon().cs_carlos_relic_mov(pointID());
    // The new flight starts where the aircraft is now, even in mid-air, in whole units: (120.7,
    // 80.2) becomes (120, 80). As this differs from the island's position, placeButtons sees the
    // aircraft as on its way.
    me.startPos = ownPosition(me.startPos);
    me.targetID = static_cast<int8_t>(pointID());
    me.endPos = record->pos;
    record->lastLook = false;
    if (Vey_Dragon_island* old = dragon().getDragonIslandBy(oldGoal)) old->lastLook = false;
    // The cast gives null when the old goal is not a point on this map, and nothing needs clearing
    // then.
    if (auto* oldPoint = dynamic_cast<Vey_NodeSmallBossPoint*>(onMap(getParent(), oldGoal)))
        oldPoint->setInPlane(false);
}

void Vey_NodeSmallBossPoint::enter() {
    dragon().cs_carlos_relic_island_detail(pointID());
}

// Activating needs every small boss gone and an island of the player's own nature. From anywhere
// else the aircraft is sent here first.
void Vey_NodeSmallBossPoint::onActivateClick() {
    Vey_Dragon_island* record = island();
    if (dragon().getIsEnd() || !record) return;
    for (const auto& [key, other] : dragon().islands()) {
        // This reads the last state, which drawSmall moves on from bossAlive when it draws the
        // defeat. The big boss's island does not count.
        if (other.targID != Vey_Dragon_island::bigBossID && other.islandLastState == bossAlive)
            return Zan_Message::showMessage("其他岛屿还有boss存活");
    }
    const Vey_Carlos_Player& me = dragon().getMyPlayer();
    if (record->natureType != me.type)
        return Zan_Message::showMessage("您的属性和该岛屿不一致，请选择相同属性的岛屿激活");
    // Equal start and end mean that the aircraft rests, so the request can go out at once. A
    // player still flying here fails this test and goes through go again, from where he is.
    if (me.startPos == me.endPos && me.targetID == pointID())
        return dragon().cs_carlos_relic_active(pointID());
    go();
    // Marks with the manager that this flight is meant to activate the island.
    dragon().setbActivate(true);
}
