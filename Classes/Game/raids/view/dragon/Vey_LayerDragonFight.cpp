/*
 * Shows one island and runs the fight on it: the buttons send requests through the manager, and
 * the replies and pushes come back to the listeners set in the constructor. A fought attack or the
 * war's end sets ended_, which from then on stops the clock, the aircraft and the boss from being
 * redrawn. The close button and a finished fight leave through onCloseClick, which chooses between
 * the map and the end of the war by the manager's state.
 */
#include "Game/raids/view/dragon/Vey_LayerDragonFight.h"

#include "Common/text/Format.h"
#include "Game/battle/data/startBattle.h"
#include "Game/raids/data/RaidFlight.h"
#include "Game/raids/data/Vey_DragonManager.h"
#include "Game/raids/view/dragon/DragonWindows.h"
#include "Game/raids/view/map/RaidAircrafts.h"
#include "Game/raids/view/map/RaidMapWindow.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/view/MainSceneLayer.h"
#include "Game/ui/view/NSGameHelperWidgets.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/Pictures.h"

namespace {

using enum DragonIslandState;

// Seconds that the island stays on view before the end of the war is shown.
constexpr float endDelay = 2;
constexpr float backDelay = 2;

Vey_DragonManager& dragon() {
    return *Vey_DragonManager::getInstance();
}

}  // namespace

Vey_LayerDragonFight::Vey_LayerDragonFight(int islandID) : islandID_(islandID) {
    setCommandBarVisible(false);
    loadLayout("ccbfiles/gui_dragon_resource.ccbi");
    parts_.show(loadResource("ccbfiles/efc_dragon_myenchant.ccbi"));
    timers().every("clock", 1, [this] {
        if (!ended_) parts_.showStage();
    });
    const Vey_Dragon_island* island = dragon().getDragonIslandBy(islandID_);
    // An island that the manager does not know gets a null look, and ResetShow then leaves the
    // boss panel alone.
    boss_.setLook(island ? dragon().getDragonIslandTempleteByNatureType(island->natureType) : nullptr);
    updatePlayer();
    ResetShow();
    addPartyEntrance(*this, partyHolder_.get());

    listen<CarlosRelicAttackReply>([this](const auto& reply) { onAttack(reply); });
    // The two pushes differ in one point: only this one may send the player back to the map, when
    // the island has no fight left.
    listen<CarlosRelicUpdate>([this](const auto&) { onUpdate(true); });
    listen<CarlosRelicWarUpdate>([this](const auto&) { onUpdate(false); });
    listen<BossRaidRoleDetailReply>(dragonRaid.roleDetail.reply,
                                    [this](const BossRaidRoleDetailReply& reply) {
                                        Zan_Message::removeALLMessage();
                                        openDragonPlayerReport(*this, reply.monsters);
                                    });
    listen<CarlosRelicWarEnd>([this](const auto&) { onWarEnd(); });
}

void Vey_LayerDragonFight::bind(LayoutBinder& layout) {
    parts_.bind(layout, "m_pNodeRole{}");
    boss_.bind(layout);
    layout.members("m_pNodeOur{}", places_, 0);
    layout.member("m_pNodePartyButton", partyHolder_);
    layout.button("onCloseClick", &Vey_LayerDragonFight::onCloseClick);
    layout.button("onChatClick", &Vey_LayerDragonFight::onChatClick);
    // The second attack button ends nothing once the war is over.
    layout.button("onRabClick", [this] {
        if (!dragon().getIsEnd()) dragon().cs_carlos_relic_attack(islandID_);
    });
    layout.button("onFightClick", &Vey_LayerDragonFight::onFightClick);
    layout.button("onActiveClick", &Vey_LayerDragonFight::onActiveClick);
}

/// The aircraft that stand at the island, in the order of the players; the player's own stays where it was.
void Vey_LayerDragonFight::updatePlayer() {
    // The places are emptied first, so an aircraft that has flown off disappears and none is added
    // twice.
    for (const Member<Node>& place : places_) place->removeAllChildren();
    size_t next = 0;
    for (const auto& [key, player] : dragon().players()) {
        // Unequal ends mean that the aircraft is still on its way: one flying from 2 to 3 with
        // island 3 as its target is not shown at island 3 yet.
        if (player.targetID != islandID_ || player.startPos != player.endPos) continue;
        if (next == places) break;
        auto aircraft = make<Vey_NodeDragonAirCraft>();
        // The last 0 is the tag by which onAttack finds the aircraft again.
        places_[next++]->addChild(aircraft, 0, 0);
        aircraft->setResData(key);
        if (aircraft->isMine()) aircraft->setIsOur();
    }
    if (!ended_) parts_.showStage();
}

void Vey_LayerDragonFight::ResetShow() {
    const Vey_Dragon_island* island = dragon().getDragonIslandBy(islandID_);
    if (ended_ || !island) return;
    boss_.show(dragon().getDragonIslandTempleteByNatureType(island->natureType), island->natureType,
               island->targID != Vey_Dragon_island::bigBossID, island->nowHp, island->maxHp,
               [this](std::string_view file) { return loadResource(file); });
    parts_.showStage();
}

// Buttons

void Vey_LayerDragonFight::onFightClick() {
    if (dragon().getIsEnd()) return toEnd();
    dragon().cs_carlos_relic_attack(islandID_);
}

void Vey_LayerDragonFight::onActiveClick() {
    if (!dragon().getIsEnd()) dragon().cs_carlos_relic_active(islandID_);
}

void Vey_LayerDragonFight::onChatClick() {
    if (!dragon().getIsEnd()) openDragonChat();
}

void Vey_LayerDragonFight::onCloseClick() {
    // Once the war is over there is no map to go back to, so closing leads to the boxes or the
    // time-out notice.
    if (dragon().getIsEnd()) return toEnd();
    backToMap();
}

void Vey_LayerDragonFight::backToMap() {
    showDragonMap();
}

void Vey_LayerDragonFight::toEnd() {
    // The way back and the end may both fall due in one frame: the end is shown once.
    timers().cancel("back");
    timers().cancel("end");
    closePartyPopUps();
    // The boxes decide the outcome: if the manager holds at least one, the war counts as won, and
    // with none the time-out notice comes.
    if (!dragon().getRewardArray().empty()) return openDragonReward(DragonRewardMode::endOfWar);
    openDragonTimeOut();
}

// Replies

void Vey_LayerDragonFight::onAttack(const CarlosRelicAttackReply& reply) {
    Zan_Message::removeALLMessage();
    // No fight took place, so ended_ stays false and the window goes on with fresh figures.
    if (!reply.fought()) {
        Zan_Message::showMessage("boss已经被击杀");
        return ResetShow();
    }
    // Set before the battle starts, so that updates arriving during it neither redraw the island
    // nor close the window.
    ended_ = true;
    // The reply is const, and the fight's kind and flags are changed below, so a copy is needed.
    sc_fight fight = reply.fight;
    fight.fightKind = FightKind::raidBoss;
    constexpr size_t bossSlot = 4;
    // A fight with four flags or fewer has no index 4 and is passed on without this change.
    if (fight.flags.size() > bossSlot) fight.flags[bossSlot] = '1';
    BattleSetup battle{.fight = fight, .rewardArray = dragon().getFightArray()};
    const Vey_Dragon_island* island = dragon().getDragonIslandBy(islandID_);
    if (island) {
        if (const auto* look = dragon().getDragonIslandTempleteByNatureType(island->natureType))
            battle.background = look->resourceBg;
    }
    const bool won = fight.won();
    startBattle(FightKind::raidBoss, std::move(battle));
    // The war's end comes before the result of the fight: even a lost attack leads to the end and
    // not back to the map.
    if (dragon().getEndWar()) {
        timers().once("end", endDelay, [this] { toEnd(); });
    } else if (won) {
        // The war may have ended between the attack and its reply.
        onCloseClick();
    } else {
        boss_.hideFight();
        // Clears the mark that the map sets when it asks for an island's detail. With the mark
        // gone, a new map may ask for this island again.
        if (Vey_Dragon_island* record = dragon().getDragonIslandBy(islandID_)) record->lastLook = false;
        for (const Member<Node>& place : places_) {
            // An empty place gives null here, and the aircraft of other players are left as they
            // are.
            auto* aircraft = place->getChildByTag<RaidAircraft>(0);
            if (aircraft && aircraft->isMine()) aircraft->dead();
        }
        // onCloseClick looks at the war's state when the delay is over, so a war that ends within
        // these seconds still leads to its end.
        timers().once("back", backDelay, [this] { onCloseClick(); });
    }
}

void Vey_LayerDragonFight::onUpdate(bool islandsChanged) {
    if (ended_) return Zan_Message::removeALLMessage();
    const Vey_Dragon_island* island = dragon().getDragonIslandBy(islandID_);
    // The big boss's island counts as fighting in any state; a small one only while its boss
    // lives.
    const bool stillFighting =
        island && (island->targID == Vey_Dragon_island::bigBossID || island->islandState == bossAlive);
    if (islandsChanged && !stillFighting) return backToMap();
    updatePlayer();
    ResetShow();
}

void Vey_LayerDragonFight::onWarEnd() {
    Zan_Message::removeALLMessage();
    // If ended_ was already set, a fought attack has taken charge of leaving, and a second timer
    // here would only compete with it.
    if (std::exchange(ended_, true)) return;
    timers().once("end", endDelay, [this] { toEnd(); });
}
