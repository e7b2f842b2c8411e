/*
 * Runs the stage of the event: three routes to fight on, the buffs, the automatic battle and the
 * boxes that end a run. A tap leads through fight() to a request, and sc_fight_result then opens a
 * battle, lists the gains or, after an automatic defeat, holds the fight back in lostFight_ until
 * the standing arrives. lost_ keeps the routes shut until the player has been told of the defeat.
 * Most replies just update state and mark the screen dirty; onResetWnd then draws from the shared
 * record and puts up whatever box or pop-up is due.
 */
#include "Game/pve/view/huarong/Zan_NodeHuaRong.h"

#include "Common/text/Format.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/items/data/ItemManager.h"
#include "Game/items/data/ItemTemplete.h"
#include "Game/monsters/data/GerTemplete.h"
#include "Game/monsters/data/Zan_GerManager.h"
#include "Game/monsters/view/Zan_NodeGer.h"
#include "Game/player/data/StoredSettings.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/pve/data/HuaRongRules.h"
#include "Game/pve/data/Zan_EventManager.h"
#include "Game/pve/view/Zan_LayerMainCampaign.h"
#include "Game/pve/view/huarong/Zan_LayerHuarongReward.h"
#include "Game/pve/view/huarong/Zan_LayerResultHuaRong.h"
#include "Game/ui/Tutorial.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/Zan_MessageList.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/data/qualityColor.h"
#include "Game/ui/view/NSGameHelperLooks.h"
#include "Game/ui/view/PopUpHost.h"
#include "Game/ui/view/placement.h"
#include "engine/controls/MenuItem.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/platform/Settings.h"

namespace {

constexpr int resultTag = 10;
constexpr int passRewardZOrder = 4;
constexpr float fightWaitSeconds = 10;
constexpr float standingWaitSeconds = 20;
constexpr float buffWaitSeconds = 600;
// With less courage than this the buff panel closes after a purchase.
constexpr uint32_t cheapestBuff = 10;

constexpr std::string_view buffButtons[] = {"onBufferOneClick",  "onBufferTwoClick",  "onBufferThreeClick",
                                            "onBufferFourClick", "onBufferFiveClick", "onBufferSixClick"};

// The key holds the player's UID, so each account on a device has a switch of its own.
std::string autoBattleKey() {
    return SettingKey::autoHuaRong(Zan_RoleData::getInstance()->getUID());
}

bool isAutoBattleOn() {
    return engine::settings().getBool(autoBattleKey());
}

void showHint(std::string text) {
    Zan_Message::showConfirm({.title = "提示", .text = std::move(text)});
}

/// The reward's coins stand for the courage.
Zan_MessageDetails gainsOf(const p_reward& reward) {
    // This first row is there even without drops, so add can fall back on the colour of the row
    // before it.
    Zan_MessageDetails rows{{.title = format("挑战成功！勇气+%d", reward.coin)}};
    const auto add = [&rows](std::string name, int star) {
        const Color color = qualityColor(star).value_or(rows.back().color);
        rows.push_back({"恭喜训练师获得:", std::move(name), color});
    };
    const Zan_GerManager* monsters = Zan_GerManager::getInstance();
    for (const FightDrop& drop : reward.dropList()) {
        // A drop with a count is an item; one without is a monster, named by its type and rank.
        // Types that the tables do not know are left out.
        if (drop.count > 0) {
            if (const ItemTemplete* kind = ItemManager::getInstance()->getItemTempleteByID(drop.typeID))
                add(kind->name, kind->itemStar);
        } else if (const GerTemplete* kind = monsters->getGerTempleteByID(drop.typeID)) {
            add(monsters->getGerRealName(drop.typeID, drop.rank), kind->star);
        }
    }
    return rows;
}

}  // namespace

Zan_NodeHuaRong::Zan_NodeHuaRong() {
    loadLayout("ccbfiles/gui_huarong_chapter.ccbi");
    const uint8_t star = huaRongRun().star;
    // A star that knownStar would change has no picture of its own, so the layout's stays.
    if (star == knownStar(star)) difficulty_->setPicture(format("btn_star%d.png", star));

    listen(&Zan_NodeHuaRong::sc_fight_result);
    listen<HronRankReply>([this](const auto& reply) { onStanding(reply); });
    listen<HronStopped>([this](const auto& push) {
        // Set ahead of onStanding, whose redraw puts up the box for the end of the event.
        stopped_ = true;
        onStanding(push);
    });
    onArrival({HronBuyResult::id}, [this] { onBuffBought(); });
    onArrival({HronRunState::id}, [this] {
        // While a lost fight is held back, the wait on screen is the one that will show it when
        // its time runs out, so it has to stay.
        if (!lostFight_) Zan_Message::removeALLMessage();
        dirty();
    });
}

void Zan_NodeHuaRong::bind(LayoutBinder& layout) {
    HuaRongWindow::bind(layout);
    bindAutoBattle(layout);
    layout.members("m_pMorale{}", routeMorale_, 0);
    layout.members("m_pItem{}", routeDrop_, 0);
    layout.members("m_pNode{}", routeBoss_, 0);
    layout.member("m_pCurDungeonNum", floor_);
    layout.member("m_pMoroll", morale_);
    layout.member("m_pBuffAttack", attackBonus_);
    layout.member("m_pBuffLife", lifeBonus_);
    layout.member("star", difficulty_);
    layout.button("onOneClick", [this] {
        completeOpenTutorialStep();
        onRouteClick(0);
    });
    layout.button("onTwoClick", [this] { onRouteClick(1); });
    layout.button("onThreeClick", [this] { onRouteClick(2); });
    layout.button("onRankListClick", [this] {
        // The buff panel and the ranking keep each other out; onBuffClick has the matching test.
        if (!buffPanel_) askForRanking();
    });
    layout.button("onBackClick", &Zan_NodeHuaRong::onBackClick);
    layout.button("onBuffClick", &Zan_NodeHuaRong::onBuffClick);
    layout.button("onBufferCloseClick", &Zan_NodeHuaRong::closeBuffPanel);
    // These buttons belong to the buff panel, which is loaded later with this screen as its owner.
    // kind is raised before it is copied, so the first button sends 1 and the sixth sends 6.
    for (uint8_t kind = 0; const std::string_view selector : buffButtons) {
        layout.button(selector, [kind = ++kind] {
            Zan_Message::showWait(buffWaitSeconds);
            Zan_EventManager::getInstance()->cs_hron_buy(kind);
        });
    }
}

void Zan_NodeHuaRong::bindAutoBattle(LayoutBinder& layout) {
    layout.member("m_pAutoBattleButton", autoButton_);
    layout.member("m_pEasy", autoRoutes_[0]);
    layout.member("m_pNormal", autoRoutes_[1]);
    layout.member("m_pHard", autoRoutes_[2]);
    layout.member("Maxyongqi", targetLabel_);
    layout.member("leftlife", autoLives_);
    layout.member("yongqi", autoMorale_);
    layout.member("dangqianguanshu", autoFloor_);
    layout.button("onAutoBattleClick", &Zan_NodeHuaRong::onAutoBattleClick);
    layout.button("onAutoBattleOk", &Zan_NodeHuaRong::onAutoBattleOk);
    layout.button("onBtnEasy", [this] { chooseAutoRoute(0); });
    layout.button("onBtnNormal", [this] { chooseAutoRoute(1); });
    layout.button("onBtnHard", [this] { chooseAutoRoute(2); });
    layout.button("onBuyInc1", [this] { stepTarget(1); });
    layout.button("onBuyInc10", [this] { stepTarget(10); });
    layout.button("onBuyDes1", [this] { stepTarget(-1); });
    layout.button("onBuyDes10", [this] { stepTarget(-10); });
}

void Zan_NodeHuaRong::onEnter() {
    HuaRongWindow::onEnter();
    // Back from a lost battle, the routes stay shut until a redraw has told the player.
    if (lost_) dirty();
}

// Drawing

void Zan_NodeHuaRong::onResetWnd() {
    autoButton_->setSelected(isAutoBattleOn());
    // Comes before showNumbers, which copies the text of lives_ into the automatic battle's own
    // label.
    showStanding();
    showNumbers();
    for (size_t route = 0; route < Zan_EventData2::routes; ++route) showRoute(route);
    showEndings();
    // The flag in the record stays up until the reward is claimed, and redraws are frequent; the
    // second test keeps them from stacking pop-ups.
    if (huaRongRun().isHaveSyccReward != 0 && !(passReward_ && passReward_->getParent())) {
        // Pushed, so that the command bar goes beneath its shade.
        const auto reward = make<Zan_LayerHuarongReward>();
        pushLayer(reward, Push::onTop);
        reward->setZOrder(passRewardZOrder);
        passReward_ = reward.get();
    }
}

void Zan_NodeHuaRong::showNumbers() {
    const Zan_EventData2& run = huaRongRun();
    floor_->setText(shown::count(run.curDungeonNum));
    morale_->setText(shown::count(run.morale));
    attackBonus_->setText(format("+%d%%", run.attackAdd));
    lifeBonus_->setText(format("+%d%%", run.hpAdd));
    // The labels of the automatic battle may be absent, hence the tests. The last three repeat the
    // texts set above.
    if (targetLabel_) targetLabel_->setText(shown::count(courageTarget_));
    if (autoLives_) autoLives_->setText(lives_->getText());
    if (autoMorale_) autoMorale_->setText(morale_->getText());
    if (autoFloor_) autoFloor_->setText(floor_->getText());
}

void Zan_NodeHuaRong::showRoute(size_t route) {
    const Zan_DungeonData* dungeon = huaRongRun().getDungeonByID(huaRongRun().dungeonIDs[route]);
    // Without data for the dungeon the route keeps what it showed before.
    if (!dungeon) return;
    routeMorale_[route]->setText(std::string("勇气+") + shown::count(dungeon->addMorale));
    if (const ItemTemplete* drop = ItemManager::getInstance()->getItemTempleteByID(dungeon->dropItem1))
        NSGameHelper::setNameByStar(routeDrop_[route], drop->name, drop->itemStar);
    // The old boss is removed once the new one exists, so a failed create leaves the picture in
    // place.
    if (const auto boss = Zan_NodeGer::create(static_cast<uint16_t>(dungeon->dungeonIcon), 0, 0)) {
        routeBoss_[route]->removeAllChildren();
        addCentered(*routeBoss_[route], boss);
    }
}

void Zan_NodeHuaRong::showEndings() {
    const auto back = guarded(this, [this] { onBackClick(); });
    // The exchange stands first so that it runs on each redraw: a purchase holds the box back for
    // one redraw and no longer. With the automatic battle on, showLostFight reports the defeat
    // instead.
    if (!std::exchange(bought_, false) && lost_ && !isAutoBattleOn()) {
        // Cleared first, so the box comes up once and the routes open again.
        lost_ = false;
        showEndBox(lostRunText(huaRongRun()), back);
    }
    if (stopped_) showEndBox(timeOverText(huaRongRun(), "挑战"), back);
}

// Fighting

void Zan_NodeHuaRong::onRouteClick(size_t route) {
    // An open panel or an unreported defeat shuts the routes.
    if (isRankingOpen() || buffPanel_ || lost_) return;
    Zan_Message::showWait(fightWaitSeconds);
    fight(route);
}

void Zan_NodeHuaRong::fight(size_t route) {
    // While the result window is still up, no fight is sent, and the wait or touch block that the
    // caller has just set is lifted again.
    if (getChildByTag(resultTag)) return Zan_Message::removeALLMessage();
    // Kept for the reply, which looks up the courage and the boss position by this ID and not by
    // the route.
    foughtDungeon_ = huaRongRun().dungeonIDs[route];
    // Routes count from 0 here and from 1 in the request: the middle one goes out as 2.
    Zan_EventManager::getInstance()->cs_hron_fight(static_cast<uint8_t>(route + 1));
}

void Zan_NodeHuaRong::sc_fight_result(const HronFightResult& reply) {
    Zan_Message::removeALLMessage();
    if (reply.result != 1) return Zan_Message::showResultBox("挑战失败", hronFightFailures, reply.result);
    sc_fight fight = reply.fight;
    p_reward reward = reply.reward;
    // Set before the battle starts; onEnter reads it when the player comes back to this screen.
    lost_ = !fight.won();
    const Zan_DungeonData* dungeon = huaRongRun().getDungeonByID(foughtDungeon_);
    // The courage gained comes from the dungeon's own data and replaces the coins in the reply: a
    // dungeon with addMorale 30 is shown as +30. An unknown dungeon gives 0.
    reward.coin = dungeon ? static_cast<uint32_t>(dungeon->addMorale) : 0;
    if (dungeon) fight.flags = dungeon->bossPosition;
    // Fills a short string up with '0', or cuts a long one, so that the battle finds exactly
    // flagCount flags.
    fight.flags.resize(sc_fight::flagCount, '0');
    if (!isAutoBattleOn()) {
        startBattle(FightKind::huaRong, {.fight = std::move(fight), .reward = reward});
    } else if (lost_) {
        // The result window shows best score and rank, which come with a later message. The fight
        // waits here for onStanding, or for the end of the wait if that message stays away.
        lostFight_ = std::move(fight);
        Zan_Message::showWait(standingWaitSeconds, guarded(this, [this] { showLostFight(); }));
    } else {
        Zan_MessageList::showTimedMessageDetail(gainsOf(reward), this);
    }
}

void Zan_NodeHuaRong::onStanding(const HronStanding& standing) {
    Zan_Message::removeALLMessage();
    // Stored before showLostFight, since the result window reads both from the record as it is
    // built.
    huaRongRun().bestScore = standing.bestScore;
    huaRongRun().rank = standing.rank;
    showLostFight();
    dirty();
}

void Zan_NodeHuaRong::showLostFight() {
    // Called by the standing and by the end of the wait; whichever comes second finds nothing to
    // show.
    if (!lostFight_) return;
    const BattleSetup battle{.fight = std::move(*lostFight_)};
    // Moving the fight out does not empty the optional, so without the reset a second call would
    // open a window on a moved-from fight.
    lostFight_.reset();
    // The tag is how fight() notices that this window is still up.
    tellHostOfPopUp(*addChild(make<Zan_LayerResultHuaRong>(battle, false), 0, resultTag));
    // The window has reported the defeat, so the routes open again and showEndings has nothing to
    // add.
    lost_ = false;
}

// The automatic battle

void Zan_NodeHuaRong::onAutoBattleClick() {
    const Zan_EventData2& run = huaRongRun();
    const Zan_RoleData* role = Zan_RoleData::getInstance();
    // Either one is enough: with needs of VIP 3 and level 40, a level 40 player without VIP gets
    // in. Both have to fall short for a refusal.
    if (role->getVipLevel() < run.vipNeed && role->getLevel() < run.levelNeed)
        return Zan_Message::showMessage(format(getText("30000080"), run.vipNeed, run.levelNeed));
    engine::settings().setBool(autoBattleKey(), !isAutoBattleOn());
    autoButton_->setSelected(isAutoBattleOn());
}

void Zan_NodeHuaRong::chooseAutoRoute(size_t route) {
    autoRoute_ = route;
    for (size_t each = 0; each < autoRoutes_.size(); ++each) autoRoutes_[each]->setSelected(each == route);
}

void Zan_NodeHuaRong::stepTarget(int steps) {
    // The step depends on the route, so one has to be chosen first; autoRoute_ is empty until
    // then.
    if (!autoRoute_) return showHint("请选择难度");
    courageTarget_ = stepCourageTarget(courageTarget_, *autoRoute_, steps);
    dirty();
}

void Zan_NodeHuaRong::onAutoBattleOk() {
    if (!autoRoute_) return showHint("请选择难度");
    // A target equal to the present courage is allowed: with 40 courage, 40 passes and 39 is
    // refused. cmp_less compares the true values even if one type is signed and the other is not.
    if (std::cmp_less(courageTarget_, huaRongRun().morale)) return showHint("不可以小于当前勇气值");
    // A second tap before the reply would start a second battle over the first.
    Zan_Message::blockTouches(fightWaitSeconds);
    fight(*autoRoute_);
}

// Buffs

void Zan_NodeHuaRong::onBuffClick() {
    completeOpenTutorialStep();
    if (isRankingOpen()) return;
    // The same button opens and closes the panel.
    if (buffPanel_) return closeBuffPanel();
    buffPanel_ = addChild(loadResource("ccbfiles/gui_huarong_addbuff.ccbi"));
    if (buffPanel_) tellHostOfPopUp(*buffPanel_);
}

void Zan_NodeHuaRong::closeBuffPanel() {
    if (buffPanel_) buffPanel_->removeFromParent();
    // Other methods test buffPanel_ to see whether the panel is open, so a pointer left behind
    // would keep the routes and the ranking shut.
    buffPanel_ = nullptr;
}

void Zan_NodeHuaRong::onBuffBought() {
    // With exactly 10 courage left the panel stays open, as one more buff can be paid for.
    if (huaRongRun().morale < cheapestBuff) closeBuffPanel();
    // Tells the next showEndings that the redraw comes from a purchase.
    bought_ = true;
    dirty();
}

// Only a screen inside the campaign's frame has somewhere to go back to.
void Zan_NodeHuaRong::onBackClick() {
    auto* frame = findAncestor<Zan_LayerMainCampaign>();
    if (isRankingOpen() || !frame) return;
    // Done before the frame redraws: a late list would otherwise open the ranking, and a late push
    // would redraw a screen that the player has left.
    for (const MessageId id :
         {HronRunState::id, HronCurRankListReply::id, HronLastRankListReply::id, HronStopped::id})
        stopListening(id);
    frame->dirty();
}
