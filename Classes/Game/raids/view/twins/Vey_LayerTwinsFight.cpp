/*
 * Runs the close-up of one boss, from the player's arrival to the return to the map or the war's
 * end. Updates reach it through the Twins manager, and it looks the boss up again by ID each time,
 * since the record may be gone. Leaving is a request: onCloseClick asks for the war's base info,
 * and its reply opens the map. Once fightStarted_ is set, the clock, the panel and the aircraft
 * are no longer redrawn, and the timers \"leave\" and \"end\" take the player out.
 */
#include "Game/raids/view/twins/Vey_LayerTwinsFight.h"

#include "Game/battle/data/startBattle.h"
#include "Game/player/Vey_FunctionManager.h"
#include "Game/player/data/FunctionType.h"
#include "Game/raids/data/Vey_DragonManager.h"
#include "Game/raids/data/Vey_TwinsManager.h"
#include "Game/raids/view/boss/BossRewards.h"
#include "Game/raids/view/chat/RaidTeamChat.h"
#include "Game/raids/view/dragon/Vey_LayerDragonPlayerReport.h"
#include "Game/raids/view/map/RaidAircrafts.h"
#include "Game/raids/view/map/RaidMapWindow.h"
#include "Game/raids/view/twins/TwinsWindows.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/data/NSGameHelperText.h"
#include "Game/ui/view/MainSceneLayer.h"
#include "Game/ui/view/NSGameHelperWidgets.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace {

using enum TwinsBossState;

constexpr float leaveDelay = 2;
constexpr int placedTag = 0;
// An aircraft with this tag survives the removal by placedTag in updatePlayer, which is how the
// player's own stays in view while it leaves.
constexpr int leavingTag = 2;
constexpr std::string_view invincibleEffect = "ccbfiles/efc_skill_invincible_big.ccbi";
constexpr ResultText attackFailures[] = {
    {3, "您不在这个boss点"},       {4, "boss无敌中"},   {5, "异常"},
    {7, "与boss属性不同不能攻击"}, {8, "boss还未出现"}, {otherResult, "boss已经被击杀"},
};

Vey_TwinsManager& twins() {
    return *Vey_TwinsManager::getInstance();
}

const Vey_DragonIslandTemplete* lookOf(const Vey_Twins_Mine& boss) {
    return Vey_DragonManager::getInstance()->getDragonIslandTempleteByNatureType(boss.display);
}

}  // namespace

Vey_LayerTwinsFight::Vey_LayerTwinsFight(int bossID) : bossID_(bossID) {
    setCommandBarVisible(false);
    loadLayout("ccbfiles/gui_twins_resource.ccbi");
    if (const std::string* frame =
            Vey_DragonManager::getInstance()->getNatualImageByType(twins().getMySpecialID()))
        NSGameHelper::setSpriteFrame(myNature_, *frame);
    timers().every("clock", 1, [this] { showClock(); });
    // The timer's first tick comes a second later, so the clock is also drawn at once.
    showClock();
    addPartyEntrance(*this, partyHolder_.get());
    if (Vey_Twins_Mine* record = boss()) {
        panel_.setLook(lookOf(*record));
        // The state drawn now is kept, so that onUpdate can tell a boss that stays invincible from
        // one that has just become so.
        lastState_ = record->state;
        showInvincibility();
    }
    updatePlayer();
    ResetShow();

    listen<TwinsAttackReply>([this](const auto& reply) { onAttack(reply); });
    listen<TwinsUpdate>([this](const auto&) { onUpdate(); });
    listen<BossRaidRoleDetailReply>(twinsRaid.roleDetail.reply, [this](const BossRaidRoleDetailReply& reply) {
        Zan_Message::removeALLMessage();
        auto report = make<Vey_LayerDragonPlayerReport>(Vey_LayerDragonPlayerReport::twins);
        report->setGerArrayAddReport(reply.monsters);
        addChild(report);
    });
    // The war's base info that the close button asks for brings the map back, or the airport when the
    // boss has gone from the war.
    onArrival({twinsRaid.warBaseInfo.reply}, [this] {
        Zan_Message::removeALLMessage();
        Vey_Twins_Mine* record = boss();
        if (!record) {
            Vey_FunctionManager::getInstance()->goFunction(FunctionType::airport);
            return;
        }
        // The war may have ended while the map was asked for.
        if (twins().getIsEnd()) return toEnd();
        const Vey_Twins_Player* me = twins().getMyPlayer();
        // The map's toGoInRes opens this fight for a player inside the boss only while lastLook is
        // false. It is therefore set before the map is built; otherwise the map would send the
        // player straight back in. If the aircraft has left the boss, the mark is cleared and a
        // later entry opens the fight again.
        record->lastLook = me && me->mineID == bossID_;
        showTwinsMap();
    });
    listen<TwinsWarEnd>([this](const auto&) {
        Zan_Message::removeALLMessage();
        // The first end freezes the window and starts the way out. If a fight has begun, onAttack
        // has already set a timer, and its path through onCloseClick checks for the end itself, so
        // a second timer is not needed.
        if (std::exchange(fightStarted_, true)) return;
        timers().once("end", leaveDelay, [this] { toEnd(); });
    });
}

void Vey_LayerTwinsFight::bind(LayoutBinder& layout) {
    panel_.bind(layout);
    layout.member("m_pCout", clock_);
    layout.member("m_pMyNature", myNature_);
    layout.member("m_pNodeWudiEeffct", invincible_);
    layout.member("m_pNodePartyButton", partyHolder_);
    layout.members("m_pNodeOur{}", places_, 0);
    layout.button("onCloseClick", &Vey_LayerTwinsFight::onCloseClick);
    layout.button("onFightClick", &Vey_LayerTwinsFight::onFightClick);
    // Sends the same attack as the fight button, but does nothing once the war has ended instead
    // of opening the end.
    layout.button("onRabClick", [this] {
        if (!twins().getIsEnd()) twins().cs_twins_attack(static_cast<int8_t>(bossID_));
    });
    // The Twins raid's own chat, not the Dragon raid's.
    layout.button("onChatClick", [] {
        if (MainSceneLayer* main = MainSceneLayer::running(); main && !twins().getIsEnd())
            main->replaceSubLayer(make<Vey_LayerTwinsChat>(), true);
    });
    layout.button("onActiveClick", [] {});
}

// Null when the war no longer has this boss, so callers test it. The pointer leads to the
// manager's own record, and changes through it, such as lastLook, are seen by the map.
Vey_Twins_Mine* Vey_LayerTwinsFight::boss() const {
    return twins().getMineBy(static_cast<int8_t>(bossID_));
}

void Vey_LayerTwinsFight::showClock() {
    if (fightStarted_) return;
    const int64_t left = twins().getEndTime() - ::serverTime();
    // Past the end the last text stays: with an end at 1000 and the server at 1003, left is -3 and
    // nothing is written.
    if (left >= 0) clock_->setText(NSGameHelper::formatTimeStringHMS_colon(left));
}

void Vey_LayerTwinsFight::showInvincibility() {
    // The old effect goes first, so repeated calls never stack two, and a boss that is no longer
    // invincible ends up with none.
    invincible_->removeAllChildren();
    const Vey_Twins_Mine* record = boss();
    if (record && record->state == invincible)
        if (Ref<Node> effect = loadResource(invincibleEffect)) invincible_->addChild(effect);
}

void Vey_LayerTwinsFight::ResetShow() {
    const Vey_Twins_Mine* record = boss();
    if (fightStarted_ || !record) return;
    panel_.show(lookOf(*record), record->display, true, record->nowBlood, record->maxBlood,
                [this](std::string_view file) { return loadResource(file); });
    showClock();
}

/// The aircraft inside the boss. The player's own, when it has left, stays in its place, tagged as leaving,
/// until the window goes a moment later; another player's that has left goes at once.
void Vey_LayerTwinsFight::updatePlayer() {
    Vey_Twins_Mine* record = boss();
    const Vey_Twins_Player* me = twins().getMyPlayer();
    bool ownLeaving = false;
    // The first pass looks for aircraft whose players are no longer in this boss. Only the
    // player's own is retagged; the others keep placedTag and fall to the next pass, which clears
    // every placed aircraft before the seats are filled anew.
    for (const Member<Node>& place : places_) {
        auto* aircraft = place->getChildByTag<RaidAircraft>(placedTag);
        if (!aircraft) continue;
        const auto player = twins().players().find(aircraft->key());
        if (player != twins().players().end() && player->second.mineID == bossID_) continue;
        if (aircraft->isMine()) {
            aircraft->setTag(leavingTag);
            // Clearing the mark lets the map open the fight again when the player next enters this
            // boss.
            if (record) record->lastLook = false;
        }
    }
    for (const Member<Node>& place : places_) {
        place->removeChildByTag(placedTag);
        ownLeaving = ownLeaving || place->getChildByTag(leavingTag);
    }
    bool ownInside = false;
    if (record && record->state != destroyed) {
        size_t next = 0;
        // Seats fill the places in order and pass over one that holds a leaving aircraft: with it
        // in place 1, three others take places 0, 2 and 3. Seats without a known player use up no
        // place, and when the places run out the remaining seats are not drawn.
        for (const Vey_Twins_P_S& seat : record->occupants) {
            while (next < places && places_[next]->getChildByTag(leavingTag)) ++next;
            if (next == places) break;
            if (!twins().getPlayerBy(seat.roleID, seat.serverID)) continue;
            const bool mine = me && seat.key() == me->key();
            // The own aircraft is still on show in its old place, so drawing its seat too would
            // show it twice.
            if (mine && ownLeaving) continue;
            auto aircraft = make<Vey_NodeTwinsAIrCraft>();
            places_[next++]->addChild(aircraft, 0, placedTag);
            aircraft->setResData(seat.key(), true);
            if (aircraft->isMine()) {
                aircraft->setIsOur();
                ownInside = true;
            }
        }
    }
    showClock();
    // A destroyed boss seats nobody, so it sends the player out by this way too. leaving_ keeps
    // later updates from starting the delay again.
    if (me && !ownInside && !leaving_ && !fightStarted_) {
        leaving_ = true;
        timers().once("leave", leaveDelay, [this] { onCloseClick(); });
    }
}

void Vey_LayerTwinsFight::onFightClick() {
    if (twins().getIsEnd()) return toEnd();
    twins().cs_twins_attack(static_cast<int8_t>(bossID_));
}

// The window does not close here. It waits for the base info, whose handler picks the map, the
// airport or the end.
void Vey_LayerTwinsFight::onCloseClick() {
    if (twins().getIsEnd()) return toEnd();
    twins().cs_twins_war_base_info();
}

void Vey_LayerTwinsFight::toEnd() {
    // The way back and the end may both fall due in one frame: the end is shown once.
    timers().cancel("leave");
    timers().cancel("end");
    openTwinsEnd();
}

void Vey_LayerTwinsFight::onAttack(const TwinsAttackReply& reply) {
    Zan_Message::removeALLMessage();
    // A refused attack only shows its reason and redraws the panel; fightStarted_ stays false, so
    // the player can try again.
    if (!reply.fought()) {
        Zan_Message::showResult(attackFailures, reply.result);
        return ResetShow();
    }
    fightStarted_ = true;
    // The reply is const, so the flag is changed in a copy.
    sc_fight fight = reply.fight;
    constexpr size_t bossSlot = 4;
    // Index 4 is the fifth flag; a shorter list is left as it is.
    if (fight.flags.size() > bossSlot) fight.flags[bossSlot] = '1';
    const RewardValues rewards = rewardValuesOf(reply.rewards);
    twins().setFightArray(rewards);
    Vey_Twins_Mine* record = boss();
    // The mark is dropped with the fight, and the base info handler sets it again only if the
    // player is still inside this boss.
    if (record) record->lastLook = false;
    BattleSetup battle{.fight = fight, .rewardArray = rewards};
    if (const Vey_DragonIslandTemplete* look = record ? lookOf(*record) : nullptr)
        battle.background = look->resourceBg;
    const bool won = fight.won();
    startBattle(FightKind::raidBoss, std::move(battle));
    // The way out is timed just below, so updatePlayer must not start another.
    leaving_ = true;
    if (twins().getIsEnd()) {
        timers().once("end", leaveDelay, [this] { toEnd(); });
    } else {
        // This writes zero blood into the manager's record straight away, without waiting for the
        // server's next update.
        if (won && record) record->nowBlood = 0;
        if (!won) {
            panel_.hideFight();
            // The player's own aircraft of this raid falls, whatever the other raids' records say.
            for (const Member<Node>& place : places_) {
                auto* aircraft = place->getChildByTag<RaidAircraft>(placedTag);
                if (aircraft && aircraft->isMine()) aircraft->dead();
            }
        }
        timers().once("leave", leaveDelay, [this] { onCloseClick(); });
    }
}

void Vey_LayerTwinsFight::onUpdate() {
    ResetShow();
    if (fightStarted_) return Zan_Message::removeALLMessage();
    const Vey_Twins_Mine* record = boss();
    if (!record) return;
    // Skipped only when the boss was invincible and still is, so a running effect is not
    // restarted. A change from invincible to alive does pass, and clears it. lastState_ must be
    // written after this test.
    if (record->state != invincible || lastState_ != invincible) showInvincibility();
    lastState_ = record->state;
    updatePlayer();
}
