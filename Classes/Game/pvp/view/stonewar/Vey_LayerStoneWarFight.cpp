/*
 * Lets the player pick whom to plunder for one chip. A row first passes its target to the window
 * through aim(), then either sends the fight or, while the player is protected, asks for consent.
 * Replies come back to the sc_ handlers: a new target list refills the table, a single fight
 * starts a battle with what its result window needs, and a series opens the sweep list over the
 * scene. The fight requests use the role id that aim() left behind, so it has to run before them.
 */
#include "Game/pvp/view/stonewar/Vey_LayerStoneWarFight.h"

#include "Common/text/Format.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/battle/data/startBattle.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/player/view/RoleLooks.h"
#include "Game/pvp/data/StoneWarPrompts.h"
#include "Game/pvp/data/StoneWarRules.h"
#include "Game/pvp/data/Vey_StoneWarData.h"
#include "Game/pvp/view/stonewar/StoneWarCells.h"
#include "Game/pvp/view/stonewar/StoneWarSweep.h"
#include "Game/rewards/view/Vey_LayerMysteryBox.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/NSGameHelperLooks.h"
#include "Game/ui/view/NSGameHelperWidgets.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Director.h"

namespace {

constexpr int sweepZ = 5;

Vey_StoneWarData& war() {
    return *Vey_StoneWarData::getInstance();
}

}  // namespace

// A target

Vey_NodeStoneWarFight::Vey_NodeStoneWarFight(FightTarget target) : target_(std::move(target)) {
    loadLayout("ccbfiles/obj_stone_roleunit.ccbi");
    setTag(static_cast<int>(target_.roleID));
}

void Vey_NodeStoneWarFight::bind(LayoutBinder& layout) {
    layout.member("m_pFightPower", power_);
    layout.member("m_pRoleName", name_);
    layout.member("roleIcon", head_);
    layout.member("roleLevel", level_);
    layout.member("m_pProbabilityTTF", chance_);
    layout.member("m_pButtonTenFight", tenFight_);
    layout.button("onFightClicked", &Vey_NodeStoneWarFight::onFightClicked);
    layout.button("onTenFightClicked", &Vey_NodeStoneWarFight::onTenFightClicked);
}

void Vey_NodeStoneWarFight::update() {
    name_->setText(target_.roleName);
    power_->setText(shown::count(target_.fightPower));
    NSGameHelper::setRoleIcon(head_, target_.isMale, target_.head, target_.title);
    level_->setText(shown::level(target_.level));
    tenFight_->setVisible(
        offersTenFights(target_, war().getTenFightUnlockLv(), Zan_RoleData::getInstance()->getLevel()));
    // A probability type without a look leaves the label as it was.
    if (const std::optional<ChanceLook> look = chanceLook(target_.probabilityType)) {
        chance_->setText(look->text);
        chance_->setColor(look->color);
    }
}

void Vey_NodeStoneWarFight::onFightClicked() {
    // cs_plunder_fight() shows no wait of its own, unlike cs_plunder_fight_ten(), so the tap does
    // it.
    Zan_Message::showWait();
    Vey_LayerStoneWarFight* window = aim();
    if (!window) return;
    Vey_LayerStoneWarFight::checkIsOpen() ? window->message1() : window->cs_plunder_fight();
}

void Vey_NodeStoneWarFight::onTenFightClicked() {
    Zan_Message::showConfirm({.title = "提示",
                              .text = "训练师，确定对该玩家发起十连抢？",
                              .cancel = "取消",
                              .onOk = [self = Weak(this)] {
                                  // The row is held weakly because a refreshed target list may
                                  // replace it while the question is open.
                                  if (Vey_NodeStoneWarFight* row = self.get()) row->goTenFight();
                              }});
}

void Vey_NodeStoneWarFight::goTenFight() {
    // The target is set only after the confirmation, so a declined question leaves the window's
    // current target unchanged.
    Vey_LayerStoneWarFight* window = aim();
    if (!window) return;
    Vey_LayerStoneWarFight::checkIsOpen() ? window->message3() : window->cs_plunder_fight_ten();
}

Vey_LayerStoneWarFight* Vey_NodeStoneWarFight::aim() const {
    auto* window = findAncestor<Vey_LayerStoneWarFight>();
    if (!window) return nullptr;
    // Both are kept for the reply: sc_plunder_fight() puts the id and the name into the battle
    // setup.
    window->setCurrentRoleID(target_.roleID);
    window->setOtherRoleName(target_.roleName);
    return window;
}

// The window

Vey_LayerStoneWarFight::Vey_LayerStoneWarFight(uint16_t stoneID, int position,
                                               std::vector<FightTarget> targets)
    : stoneID_(stoneID), position_(static_cast<uint8_t>(position)) {
    // The layout fills the screen's height with the list: stretching it again would lay it over the header.
    loadLayout("ccbfiles/gui_stone_fight.ccbi");
    listen(&Vey_LayerStoneWarFight::sc_plunder_get_target);
    listen(&Vey_LayerStoneWarFight::sc_plunder_fight);
    listen(&Vey_LayerStoneWarFight::sc_plunder_fight_ten);
    listen<PlunderBuyAttackTimeResult>([](const PlunderBuyAttackTimeResult& reply) {
        Zan_Message::removeALLMessage();
        showBuyAttackTimeResult(reply);
    });
    showTargets(std::move(targets));
    showPlunderHours(*this, *timeDes_, *timeTick_);
}

void Vey_LayerStoneWarFight::bind(LayoutBinder& layout) {
    layout.member("m_pNodeScroller", scroller_);
    layout.member("m_pTimeTIck", timeTick_);
    layout.member("m_pTimeDes", timeDes_);
    layout.button("onCloseClicked", [this] { popLayer(Reset::no); });
    layout.button("onUpdateClicked", [this] {
        Zan_Message::showWait();
        cs_plunder_get_target();
    });
}

void Vey_LayerStoneWarFight::onEnter() {
    Zan_LayerWindow::onEnter();
    Vey_LayerMysteryBox::showWaitingOn(*this);
}

void Vey_LayerStoneWarFight::onResetWnd() {
    list_.show(scroller_, targets_,
               [](const FightTarget& target) { return make<Vey_NodeStoneWarFight>(target); });
}

void Vey_LayerStoneWarFight::showTargets(std::vector<FightTarget> targets) {
    // The server lists from the bottom up.
    targets_ = std::move(targets);
    // A reply of A, B, C is stored as C, B, A, and getTargets() gives that order.
    std::ranges::reverse(targets_);
    dirty();
}

// Requests

void Vey_LayerStoneWarFight::cs_plunder_fight() {
    send(PlunderFight{currentRoleID_, stoneID_, position_});
}

void Vey_LayerStoneWarFight::cs_plunder_fight_ten() {
    Zan_Message::showWait();
    send(PlunderFightTen{currentRoleID_, stoneID_, position_});
}

void Vey_LayerStoneWarFight::cs_plunder_get_target() {
    war().cs_plunder_get_target(stoneID_, position_);
}

bool Vey_LayerStoneWarFight::checkIsOpen() {
    // A non-zero end time counts as protection; the clock is not consulted here. The data object
    // is checked first, so that no time is asked of one that is gone.
    return Vey_StoneWarData::isAlive() && war().getProtectEndTime() != 0;
}

/// The player agrees first to end his own protection.
void Vey_LayerStoneWarFight::confirmEndingProtection(void (Vey_LayerStoneWarFight::*fight)()) {
    if (!checkIsOpen()) return;
    // The chosen request comes as a member pointer, so one question serves the single fight and
    // the series. Declining sends nothing.
    Zan_Message::showConfirm(
        {.title = "提示", .text = getText("50000014"), .cancel = "取消", .onOk = [self = Weak(this), fight] {
             if (Vey_LayerStoneWarFight* window = self.get()) (window->*fight)();
         }});
}

void Vey_LayerStoneWarFight::whenCheckOver() {
    // Runs when the list of a series that won the chip is closed: fresh stone data is requested,
    // then the window goes, as its chip has been won.
    war().cs_stone_info();
    popLayer(Reset::yes);
}

// Replies

void Vey_LayerStoneWarFight::sc_plunder_get_target(const PlunderGetTargetResult& reply) {
    Zan_Message::removeALLMessage();
    if (reply.result != 1) return Zan_Message::showResult(plunderTargetFailures, reply.result);
    showTargets(war().getArrayFight());
}

void Vey_LayerStoneWarFight::sc_plunder_fight(const PlunderFightResult& reply) {
    Zan_Message::removeALLMessage();
    // Running out of attacks leads to the offer of more instead of a failure text, so it has to be
    // tested before the general check below.
    if (reply.result == reply.noAttacksLeft)
        return offerAttackTimes(reply.offer, [] { war().cs_buy_attacktime(); });
    if (reply.result != reply.fought) return Zan_Message::showResult(plunderFightFailures, reply.result);
    // A success without a record has nothing to play, so no battle starts and the window stays.
    if (reply.fights.empty()) return;
    const uint16_t chip = reply.wonStoneID != 0 ? chipOf(reply.wonStoneID, reply.wonPosition.value_or(0)) : 0;
    // Carries along what is needed after the battle: rewardNumbers[0] is the chip that the result
    // window shows, 0 for none, and role id, stone id and position let it send the same fight
    // again.
    startBattle(FightKind::stoneWar,
                {.fight = reply.fights.front(),
                 .rewardNumbers = {chip, 0},
                 .names = BattleSetup::Names{otherRoleName_, Zan_RoleData::getInstance()->getName()},
                 .roleId = currentRoleID_,
                 .targetId = stoneID_,
                 .position = position_});
    // A won chip leaves nothing to plunder here; after a fight without one the window stays for
    // the next try.
    if (reply.wonStoneID != 0) popLayer(Reset::no);
    war().cs_stone_info();
}

void Vey_LayerStoneWarFight::sc_plunder_fight_ten(const PlunderFightTenResult& reply) {
    Zan_Message::removeALLMessage();
    if (reply.result == reply.noAttacksLeft)
        return offerAttackTimes(reply.offer, [] { war().cs_buy_attacktime(); });
    if (reply.result != reply.fought) return Zan_Message::showResult(plunderFightTenFailures, reply.result);
    // A reply whose rewards and outcomes differ in number is dropped without a message.
    if (!Vey_LayerStoneWarFightSweep::fits(reply)) return;
    const uint16_t chip = reply.wonStoneID != 0 ? chipOf(reply.wonStoneID, reply.wonPosition) : 0;
    auto sweep = make<Vey_LayerStoneWarFightSweep>(reply, chip);
    Scene* scene = engine::runningScene();
    if (!scene) return;
    scene->addChild(sweep, sweepZ);
    // After a win the refresh waits until the player closes the list, since whenCheckOver() also
    // pops this window. Otherwise the window stays and the data is requested at once. The weak
    // pointer covers a window that goes before the list does.
    if (reply.wonStoneID != 0) {
        sweep->setCallBack([self = Weak(this)] {
            if (Vey_LayerStoneWarFight* window = self.get()) window->whenCheckOver();
        });
    } else {
        war().cs_stone_info();
    }
}
