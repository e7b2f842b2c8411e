/*
 * Shows one mine on the map and sends the own aircraft to it. The node keeps no copy of the mine:
 * its methods look up the manager's record by the point's id and do nothing without one. setData
 * fills the node first and updateRes follows later changes, both through the same helpers for
 * effect, number and buttons. go writes the move into the manager's records as soon as it is
 * requested, so the map need not wait for an answer. mineHoldLook also serves the rob window,
 * which keeps the two views alike.
 */
#include "Game/raids/view/karos/Vey_NodeResoucePoint.h"

#include "Common/text/Format.h"
#include "Game/raids/data/KarosRules.h"
#include "Game/raids/data/Vey_KarosManager.h"
#include "Game/raids/view/map/RaidAircraft.h"
#include "Game/ui/view/NSGameHelperWidgets.h"
#include "engine/core/Clock.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/Pictures.h"

namespace {

constexpr int warLead = 1800;
constexpr int effectDepth = 3;
constexpr int effectTag = 100;
constexpr float keeperScale = 0.4f;

Vey_KarosManager& karos() {
    return *Vey_KarosManager::getInstance();
}

}  // namespace

Vey_NodeResoucePoint::Vey_NodeResoucePoint(int8_t mineID) : RaidMapPoint(RaidKind::karos, mineID, warLead) {
    loadPoint("ccbfiles/obj_megawar_resource.ccbi", "ccbfiles/obj_megawar_resourceopen.ccbi");
}

void Vey_NodeResoucePoint::bind(LayoutBinder& layout) {
    RaidMapPoint::bind(layout);
    layout.member("m_pSprite", island_);
    layout.member("m_pNum0", tens_);
    layout.member("m_pNum1", units_);
    layout.member("m_pNodeNum", count_);
}

Vey_Carlos_Mine* Vey_NodeResoucePoint::mine() const {
    return karos().getMineBy(static_cast<int8_t>(pointID()));
}

int Vey_NodeResoucePoint::ownGoal() const {
    return karos().getMyPlayer().targetID;
}

void Vey_NodeResoucePoint::setData() {
    if (!mine()) return;
    // True on the first call only, so a later setData does not add a second keeper.
    if (std::exchange(firstData_, false)) {
        setInPlane(false);
        // The sheet has to be loaded before the island's frame is taken.
        engine::loadSheet(karos().tables().mineArt.resIland);
        if (const Vey_MineTemplete* look = karos().getMineTempleteBy(static_cast<int8_t>(pointID()))) {
            NSGameHelper::setSpriteFrame(island_, look->islandResource);
            if (Ref<Sprite> keeper = Sprite::create(look->gerResouce)) {
                keeper->setScale(keeperScale);
                addChild(keeper, 1);
            }
        }
    }
    // The mines of a map do not all pulse together.
    constexpr int steps = 100;
    constexpr float step = 0.03f;
    // The first effect starts after a random delay of at most 99 * 0.03 = 2.97 seconds.
    timers().once("owner", static_cast<float>(engine::randomInt(0, steps - 1)) * step,
                  [this] { whenTickOver(); });
    refresNum();
    placeButtons();
}

void Vey_NodeResoucePoint::updateRes() {
    if (!mine()) return;
    setInPlane(false);
    // No random delay here: a change of holder shows at once.
    whenTickOver();
    refresNum();
    placeButtons();
}

/// Enter while the own aircraft stands in the mine, Go otherwise.
void Vey_NodeResoucePoint::placeButtons() {
    // Dereferenced without a test, so callers must have checked mine() first.
    const Vey_Carlos_Mine& record = *mine();
    const Vey_Carlos_Player& me = karos().getMyPlayer();
    enter_->setVisible(false);
    go_->setVisible(true);
    // The target alone decides between Go and the rest; the position then tells flying from having
    // arrived.
    if (me.targetID != pointID()) return panelFollows(OwnAircraft::elsewhere);
    go_->setVisible(false);
    // On the way there the panel would have nothing to press.
    if (me.startPos != record.pos) return panelFollows(OwnAircraft::onItsWay);
    enter_->setVisible(true);
    // Undoes the false that updateRes sets before it calls this method.
    setInPlane(true);
    panelFollows(OwnAircraft::here);
}

void Vey_NodeResoucePoint::refresNum() {
    const Vey_Carlos_Mine* record = mine();
    if (!record) return;
    // Only the own camp's number is shown, whoever holds the mine.
    const int ours =
        karos().getMyPlayer().type == RaidCamp::attackers ? record->attackerNum : record->defenderNum;
    count_->setVisible(ours > 0);
    if (ours <= 0) return;
    // The zero stands in the union's sheet.
    engine::loadSheet("number1.plist");
    engine::loadSheet("pic_union.plist");
    // Two digits, each a picture: 7 gives 00.png and 07.png, 23 gives 02.png and 03.png.
    NSGameHelper::setSpriteFrameWithFrameCache(tens_, format("%02d.png", ours / 10 % 10));
    NSGameHelper::setSpriteFrameWithFrameCache(units_, format("%02d.png", ours % 10));
}

/// The effect of who holds the mine; a capture that runs changes it again when it counts.
MineHoldLook mineHoldLook(const Vey_Carlos_Mine& mine) {
    const KarosMineArt& art = karos().tables().mineArt;
    engine::loadSheet(art.res);
    // One reading of the clock serves both values, so the effect and the time left agree.
    const int64_t now = serverTime();
    return {.file = "ccbfiles/" + mineHoldEffect(mineHold(mine, karos().getMyType(), now), art),
            .secondsLeft = std::max<int64_t>(captureLeft(mine, now), 0)};
}

void Vey_NodeResoucePoint::whenTickOver() {
    const Vey_Carlos_Mine* record = mine();
    if (!record) return;
    const MineHoldLook look = mineHoldLook(*record);
    // Calls itself again when the capture ends, which no message need announce.
    if (look.secondsLeft > 0)
        timers().once("owner", static_cast<float>(look.secondsLeft), [this] { whenTickOver(); });
    // The same effect goes on playing, unless its node is missing.
    if (look.file == effect_ && getChildByTag(effectTag)) return;
    removeChildByTag(effectTag);
    effect_ = look.file;
    if (Ref<Node> effect = loadResource(look.file)) addChild(effect, effectDepth, effectTag);
}

void Vey_NodeResoucePoint::go() {
    Vey_Carlos_Mine* record = mine();
    if (!record) return;
    Vey_Carlos_Player& me = karos().getMyPlayer();
    // Looked up before targetID is overwritten below; null if the aircraft had no mine as its
    // target.
    Vey_Carlos_Mine* old = karos().getMineBy(me.targetID);
    if (old) {
        int8_t& count = me.type == RaidCamp::attackers ? old->attackerNum : old->defenderNum;
        // The aircraft leaves the old mine's count at once, say from 3 to 2, and never below zero.
        count = static_cast<int8_t>(std::max(0, count - 1));
    }
    karos().cs_carlos_mov(record->targID);
    // From here on ownGoal and placeButtons take this mine as the aircraft's target.
    me.targetID = record->targID;
    me.endPos = record->pos;
    me.startPos = ownPosition(me.startPos);
    auto* oldPoint = old ? dynamic_cast<Vey_NodeResoucePoint*>(onMap(getParent(), old->targID)) : nullptr;
    // Without an old mine, or its point on this map, there is nothing left to redraw.
    if (!oldPoint) return;
    record->lastLook = false;
    old->lastLook = false;
    oldPoint->setInPlane(false);
    // Shows the count lowered above.
    oldPoint->refresNum();
}

void Vey_NodeResoucePoint::enter() {
    // Only asks for the mine's details; nothing is opened here.
    if (Vey_Carlos_Mine* record = mine()) karos().cs_carlos_mine_detail(record->targID);
}
