/*
 * Draws the double battle's hub from Vey_DoubleBattleManager and turns clicks into requests to the
 * server. Replies come back through the listeners set up in the constructor, which either call
 * dirty(), so that onResetWnd draws the manager's state anew, or refresh one part such as the
 * tries. The window keeps no copy of the score, tier or sign-up state. In the constructor
 * loadLayout has to come before any use of the members, because bind fills them. A pushed match
 * goes through playMatch, which may turn it round before the fight starts and then asks for fresh
 * role info.
 */
#include "Game/pvp/view/doublebattle/Vey_LayerDoubleBattleCity.h"

#include "Common/Lookup.h"
#include "Common/text/Format.h"
#include "Game/player/Vey_FunctionManager.h"
#include "Game/player/data/FunctionType.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/pvp/data/DoubleBattleRules.h"
#include "Game/pvp/data/Vey_DoubleBattleManager.h"
#include "Game/pvp/data/openDoubleBattle.h"
#include "Game/pvp/view/doublebattle/Vey_NodeDoubleBattleRankIcon.h"
#include "Game/rewards/view/Zan_LayerRewardMore.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/data/NSGameHelperText.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/MainSceneLayer.h"
#include "Game/ui/view/NSGameHelperWidgets.h"
#include "Game/ui/view/Vey_GlobelModalDlgMsgQueue.h"
#include "Game/ui/view/Vey_LayerFunctionRule.h"
#include "Game/ui/view/placement.h"
#include "engine/controls/MenuItem.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/Pictures.h"

namespace {

constexpr int ruleType = 715;
constexpr float signWaitSeconds = 60;
constexpr float badgeDelay = 0.1f;

Vey_DoubleBattleManager& manager() {
    return *Vey_DoubleBattleManager::getInstance();
}

const Vey_DoubleBattleRole& self() {
    return manager().getSelfRank();
}

}  // namespace

Vey_LayerDoubleBattleCity::Vey_LayerDoubleBattleCity() {
    loadDoubleBattlePictures();
    loadLayout("ccbfiles/gui_main_newpvp.ccbi");
    showSeason();
    // The badge is made once and later updated in place by showTier. badge_ is Weak and does not
    // keep it alive, hence the test there before use.
    auto badge = make<Vey_NodeDoubleBattleRankIcon>(self().rankType, self().rankLevel);
    addCentered(*rank_, badge);
    badge_ = badge;
    showTier();
    // The party dialog is shown inside this window; if either step yields null, the hub opens
    // without it.
    if (auto* party = Vey_FunctionManager::getInstance()->queryFunctionByType(FunctionType::party)) {
        if (Ref<Zan_LayerWindow> entry = party->createEntryDialog()) addChild(entry)->setPosition({0, 0});
    }

    // Being signed up already counts like a fresh sign-up: in both cases the button has to be
    // redrawn to offer the cancel.
    listen<DoubleMatchSignResult>([this](const DoubleMatchSignResult& reply) {
        if (reply.result == reply.signedUp || reply.result == reply.alreadySignedUp) dirty();
    });
    redrawOn({DoubleMatchCancelResult::id});
    onArrival({DoubleMatchTimesBuyResult::id}, [this] { showTries(); });
    // A failed reply leaves the screen as it is. The season and the tier are refreshed by hand
    // because onResetWnd draws neither, and the tier follows a tenth of a second later.
    listen<DoubleMatchRoleInfoReply>([this](const DoubleMatchRoleInfoReply& reply) {
        if (reply.result != 1) return;
        dirty();
        showSeason();
        timers().once("badge", badgeDelay, [this] { showTier(); });
    });
    onArrival({DoubleMatchRankInfoReply::id}, [] { openDoubleBattleRankList(); });
    listen(&Vey_LayerDoubleBattleCity::playMatch);
}

void Vey_LayerDoubleBattleCity::bind(LayoutBinder& layout) {
    layout.member("m_pCount", count_);
    layout.member("m_pBar", bar_);
    layout.member("m_pRank", rank_);
    layout.member("m_pSeason", season_);
    layout.member("m_pReward", rewardButton_);
    layout.member("m_pScore", score_);
    layout.member("m_pMatching", matching_);
    layout.member("m_pButtonWord", buttonWord_);
    layout.member("m_pNodeRank", noTier_);
    layout.member("m_pNodeReward", reward_);
    layout.member("m_pBarBack", barBack_);
    layout.member("m_pLevelEffect", levelEffect_);
    layout.button("onRuleClicked", [] { showFunctionRule(ruleType); });
    layout.button("onRankClick", [] {
        // The old friends' list is emptied before the request goes out; the ladder window opens
        // when the reply arrives, through the listener in the constructor.
        manager().getFriendRank().clear();
        manager().cs_doublematch_rankinfo(DoubleMatchList::friends, 0);
    });
    layout.button("onRewardClick", &Vey_LayerDoubleBattleCity::onRewardClick);
    layout.button("onCloseClick", [] { Vey_FunctionManager::getInstance()->goFunction(FunctionType::home); });
    layout.button("onBuyClick", &Vey_LayerDoubleBattleCity::onBuyClick);
    layout.button("onLastRecordClick", [] { manager().cs_doublematch_replay(nullptr); });
    layout.button("onSignClick", &Vey_LayerDoubleBattleCity::onSignClick);
}

void Vey_LayerDoubleBattleCity::onEnter() {
    Zan_LayerWindow::onEnter();
    setCommandBarVisible(false);
}

void Vey_LayerDoubleBattleCity::onExit() {
    setCommandBarVisible(true);
    Zan_LayerWindow::onExit();
}

void Vey_LayerDoubleBattleCity::showSeason() {
    season_countdown_.start(manager().getSeasonTime(), [this](int left) {
        // One second left still shows the time; zero or less shows the season as ended.
        season_->setText(left > 0 ? format("距离本赛季结束:%s", NSGameHelper::formatTimeStringDHMS(left))
                                  : std::string("本赛季已结束"));
    });
}

void Vey_LayerDoubleBattleCity::showTier() {
    // A rankType of 0 stands for a player without a tier. The parent of rank_ is hidden, not rank_
    // alone, so whatever shares that parent disappears along with the badge.
    const bool hasTier = self().rankType != 0;
    noTier_->setVisible(!hasTier);
    rank_->getParent()->setVisible(hasTier);
    reward_->setVisible(hasTier);
    if (Vey_NodeDoubleBattleRankIcon* badge = badge_.get()) badge->update(self().rankType, self().rankLevel);
}

void Vey_LayerDoubleBattleCity::showTries() {
    count_->setText(shown::countOf(manager().getCanBattleTime(), manager().getMaxTime()));
}

void Vey_LayerDoubleBattleCity::onResetWnd() {
    loadDoubleBattlePictures();
    const bool isSign = manager().getIsSign();
    matching_->setVisible(isSign);
    // The word names what the next click does, not the present state: cancel while signed up,
    // match otherwise. It has to agree with the choice in onSignClick.
    buttonWord_->setPicture(isSign ? "pic_word_quxiao.png" : "pic_word_pipei.png");
    const Vey_DoubleBattleRankTemplete* tier = manager().getRankTempleteByType(self().rankType);
    // Without a tier, or when its box picture is not there, the button keeps the picture it had.
    if (tier && engine::hasPicture(tier->boxIcon))
        NSGameHelper::setMenuItemImage4AllState(rewardButton_, tier->boxIcon);
    showTries();
    // Hidden ahead of the early returns below, so that the effect of a full bar does not linger
    // when there is no progress or the tier has no levels.
    levelEffect_->setVisible(false);

    const std::optional<TierProgress> progress = tierProgress(manager().tables(), self());
    if (!progress) {
        bar_->setPercentage(0);
        score_->setText("");
        return;
    }
    bar_->setVisible(progress->hasLevels);
    barBack_->setVisible(progress->hasLevels);
    // A tier without levels has no span to fill, so the bar stays hidden and the plain score is
    // shown in place of gained and span.
    if (!progress->hasLevels) return score_->setText(shown::count(self().score));
    score_->setText(shown::countOf(progress->gained, progress->span));
    bar_->setPercentage(static_cast<float>(progress->percent));
    levelEffect_->setVisible(progress->isFull());
}

void Vey_LayerDoubleBattleCity::onSignClick() {
    Zan_Message::showWait(signWaitSeconds);
    // One button serves both ways, so the manager's state at the moment of the click decides which
    // request is sent.
    manager().getIsSign() ? manager().cs_doublematch_cancel() : manager().cs_doublematch_sign();
}

void Vey_LayerDoubleBattleCity::onBuyClick() {
    const Zan_RoleData& role = *Zan_RoleData::getInstance();
    const int price = manager().getNextBuyCost();
    // Paid and bonus diamonds count together, added in 64 bits so that two large balances cannot
    // overflow. At a price of 50, 30 and 20 are just enough, since 50 < 50 is false; with 30 and
    // 19 the player is offered a recharge instead.
    if (int64_t{role.getGold()} + role.getGoldBoune() < price) {
        return Zan_Message::showConfirm({.title = "提示",
                                         .text = "训练师，您的钻石不足，是否充值",
                                         .ok = "充值",
                                         .cancel = "取消",
                                         .onOk = Zan_RoleData::goCharge});
    }
    Zan_Message::showConfirm({.title = "购买次数",
                              .text = format("训练师，您是否要花费%d钻石购买5次挑战次数", price),
                              .ok = "购买",
                              .cancel = "取消",
                              .onOk = [] { manager().cs_doublematch_times_buy(); }});
}

void Vey_LayerDoubleBattleCity::onRewardClick() {
    const Vey_DoubleBattleRankTemplete* tier = manager().getRankTempleteByType(self().rankType);
    // A player without a tier has no chest to look into, so the click does nothing.
    if (!tier) return;
    auto box = make<Zan_LayerRewardMore>(tier->rewards);
    box->setTitle(format("%s宝箱", tier->name), tier->rankType);
    box->setButtonName("确定", true);
    box->setClostButtonVisible(true);
    Vey_GlobelModalDlgMsgQueue& queue = *Vey_GlobelModalDlgMsgQueue::getInstance();
    // Index 0 puts the box ahead of the dialogs already waiting, so that popFront takes this one
    // and not an older one.
    queue.insertAtIndex(box, 0);
    queue.popFront();
}

/// The server sends the match as the first pair fought it; a player of the second pair sees it turned
/// round, with his own pair below.
void Vey_LayerDoubleBattleCity::playMatch(const DoubleMatchFight& match) {
    // Clears the wait message that onSignClick put up for as much as sixty seconds.
    Zan_Message::removeALLMessage();
    DoubleBattleSetup battle = doubleBattleOf(match);
    const Zan_RoleData& role = *Zan_RoleData::getInstance();
    const auto isPlayer = [&](size_t index) {
        const DoubleMatchFight::Role* found = elementAt(match.roles, index);
        return found && found->roleID == role.getUID() ? found : nullptr;
    };
    // Places 0 and 1 of the roles are the first pair, 2 and 3 the second. elementAt's result is
    // tested for null before use, and a player found in neither place sees the match as it was
    // sent.
    const DoubleMatchFight::Role* self = isPlayer(2) ? isPlayer(2) : isPlayer(3);
    if (self && self->name == role.getName()) {
        // The fight, the start effects and the trainers have to be turned together, or the
        // trainers would stand beside the wrong monsters. The rotation by two makes C, D, A, B out
        // of A, B, C, D, keeping the order within each pair.
        turnRound(battle.fight);
        std::swap(battle.startEffects[0], battle.startEffects[1]);
        std::rotate(battle.trainers.begin(), battle.trainers.begin() + 2, battle.trainers.end());
    }
    startDoubleBattle(FightKind::doubleBattle, std::move(battle));
    // The match may have changed the score and tier, so both are asked for again; the role info
    // listener redraws the hub when the answer comes.
    manager().cs_doublematch_roleinfo();
}
