/*
 * Draws Nan Man's phases on top of the shared boss screen. An arriving state first passes
 * onStateKnown, which notes whether it came during the fight. showPhase then sets the panels from
 * the record's phase and leaves the details to showBoss, showFight or showBox. Opening the box
 * goes to the server and comes back in sc_open_box, and the state is asked for again once the
 * player has dealt with the rewards.
 */
#include "Game/pve/view/bosses/Zan_NodeNanMan.h"

#include "Common/Lookup.h"
#include "Common/text/Format.h"
#include "Game/monsters/data/GerTemplete.h"
#include "Game/monsters/data/Zan_GerManager.h"
#include "Game/player/data/StoredSettings.h"
#include "Game/pve/data/BossRules.h"
#include "Game/rewards/data/gainsList.h"
#include "Game/rewards/view/Zan_LayerRewardMore.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/NSGameHelperWidgets.h"
#include "engine/controls/MenuItem.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace {

// The waiting time is used here too: showFight blocks touches for as long when it starts a fight
// by itself.
constexpr BossDescription nanMan{
    .event = nanManEvent,
    .fightKind = FightKind::nanMan,
    .autoBattleKey = SettingKey::autoNanMan,
    .bossLayout = "ccbfiles/obj_nanman_boss.ccbi",
    .buffLayout = "ccbfiles/obj_nanman_addbuff.ccbi",
    .buffPopUpLayout = "ccbfiles/gui_nanman_addbuff.ccbi",
    .autoFightWaitSeconds = 30,
    .fightFailures = nanManFightFailures,
    .rebornFailures = nanManRebornFailures,
    .bossKilled = "10000084",
    .bossSurvived = "10000085",
    .noDiamonds = "10000096",
    .buffRefusedButton = "10000088",
    .stopButton = {otherResult, TextId{"10000088"}},
};

/// From the first phase.
constexpr std::string_view phaseCaptions[] = {"距离准备阶段还剩", "距离战斗阶段还剩", "距离战斗结束还剩",
                                              "距离领奖结束阶段还剩"};

}  // namespace

Zan_NodeNanMan::Zan_NodeNanMan() : BossScreen(nanMan) {
    listen(&Zan_NodeNanMan::sc_open_box);
}

void Zan_NodeNanMan::init() {
    BossScreen::init();
    // Both looks are taken once, before the first showBox, because that method overwrites the
    // selected image. Read later, it might already be the shut box.
    readyBox_ = box_->getSelectedImage();
    shutBox_ = box_->getDisabledImage();
}

void Zan_NodeNanMan::bind(LayoutBinder& layout) {
    BossScreen::bind(layout);
    layout.member("m_pCloseStatusEffectNode", waiting_);
    layout.member("m_pHpNode", hpPanel_);
    layout.member("m_pNewBossNode", bossPanel_);
    layout.member("m_pNewBossImage", bossCard_);
    layout.member("m_pBeatBossEffect", bossEffect_);
    layout.member("m_pVirtualBossEffect", comingEffect_);
    layout.member("m_pBeatBossRewardNode", rewardPanel_);
    layout.member("m_pRewardImage", box_);
    layout.member("m_pFailNode", failure_);
    layout.member("m_pNodeAddBuffYuanJun", reinforcements_);
    layout.member("m_pTimeStartText", phaseCaption_);
    layout.button("OnGetRewardClick", &Zan_NodeNanMan::OnGetRewardClick);
}

void Zan_NodeNanMan::onStateKnown() {
    // Both flags are set before the base class goes on, since the drawing that follows reads them.
    stateKnown_ = true;
    freshFightState_ = isFighting();
    BossScreen::onStateKnown();
}

// A reset before the first state is dropped, as the record may not yet hold anything worth
// drawing.
void Zan_NodeNanMan::onResetWnd() {
    if (stateKnown_) BossScreen::onResetWnd();
}

void Zan_NodeNanMan::showPhase() {
    using enum NanManPhase;
    const NanManPhase phase = record().currentState;
    const bool bossShows = phase == preparation || phase == NanManPhase::fight;
    notActive_->setVisible(true);
    waiting_->setVisible(phase == waiting);
    hpPanel_->setVisible(bossShows);
    bossPanel_->setVisible(bossShows);
    buffHolder_->setVisible(phase != reward);
    if (bossShows) showBoss(isFighting());
    if (phase == reward) {
        // showBox chooses between failure and reward itself. Every other phase hides both, so
        // nothing of the last round stays.
        showBox();
    } else {
        failure_->setVisible(false);
        rewardPanel_->setVisible(false);
    }

    // Phases count from 1 and the table from 0, so phase 1 takes the first caption. A phase
    // outside the table keeps the old caption and gets the plain countdown, which does not ask for
    // a state.
    const std::string_view* caption = elementAt(phaseCaptions, static_cast<int>(phase) - 1);
    if (caption) phaseCaption_->setText(*caption);
    if (caption && !isFighting()) {
        countToNextPhase();
    } else {
        // The server announces the fight's end by itself.
        phaseCountdown_.start(record().beginTime, *timeLeft_);
    }
    if (isFighting()) return showFight();
    reinforcements_->setVisible(isVip());
}

// Before the fight the card is only faint, at opacity 100 of 255, with comingEffect_ in place of
// bossEffect_. An unknown kind leaves the card's picture as it was.
void Zan_NodeNanMan::showBoss(bool arrived) {
    constexpr uint8_t faint = 100;
    const Zan_EventData& boss = record();
    const auto typeID = static_cast<uint16_t>(boss.gerTypeID);
    if (const GerTemplete* kind = Zan_GerManager::getInstance()->getGerTempleteByID(typeID))
        NSGameHelper::setSpriteFrame(bossCard_, kind->getGerCard(bossCardForm(boss.bossLevel)));
    bossCard_->setOpacity(arrived ? 255 : faint);
    bossEffect_->setVisible(arrived);
    comingEffect_->setVisible(!arrived);
}

void Zan_NodeNanMan::showFight() {
    const Zan_EventData& boss = record();
    const bool shareShown = shown::isShownShare(boss.curHarm, boss.maxHp);
    totalDamage_->setText(
        format("累计伤害:%s ", shown::count(boss.curHarm)) +
        (shareShown ? cutShareText(boss.curHarm, boss.maxHp) : std::string(shown::unknown)));
    // The flag is cleared first, whatever the other conditions say. If a state arrives while the
    // player waits for revival, it is used up without a fight, and a later redraw of the same
    // state cannot start one either.
    if (!std::exchange(freshFightState_, false) || boss.rebornTime > 0 || !wantsAutoFight()) return;
    Zan_Message::blockTouches(nanMan.autoFightWaitSeconds);
    fight();
}

// The reward box

void Zan_NodeNanMan::showBox() {
    using enum NanManBox;
    const NanManBox status = record().boxStatus;
    // A status outside the known range is only logged, and the panels stay as they are.
    if (status < unavailable || status > bossSurvived) return logInfo("{}", format("boxstatus:%d", status));
    failure_->setVisible(status == bossSurvived);
    rewardPanel_->setVisible(status != bossSurvived);
    // The normal and the selected image get the same look, so pressing the box does not change it.
    const Ref<Node>& look = status == ready || status == alsoReady ? readyBox_ : shutBox_;
    box_->setNormalImage(look);
    box_->setSelectedImage(look);
}

void Zan_NodeNanMan::OnGetRewardClick() {
    Zan_Message::showWait();
    send(NanManOpenBox{});
}

void Zan_NodeNanMan::sc_open_box(const NanManOpenBoxResult& reply) {
    // The waiting message goes first. Removed later, it would take the failure message with it.
    Zan_Message::removeALLMessage();
    if (reply.result != 1) return Zan_Message::showResult(nanManBoxFailures, reply.result);
    const RewardValues rewards = bossBoxRewards(reply.rewards);
    const auto popUp = make<Zan_LayerRewardMore>(rewards);
    popUp->setTitle("Boss宝箱");
    popUp->setButtonName("领取", true);
    // The callback holds its own copy of the rewards, because it runs long after this method has
    // returned. Asking for the state there means that this reply alone does not redraw the box.
    popUp->setCallBack(guarded(this, [this, rewards] {
        Zan_MessageList::showMessageDetail(gainsList("恭喜主人获得%s * %d", rewards));
        askForState();
    }));
    pushLayer(popUp, Push::onTop);
}
