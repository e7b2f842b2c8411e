/*
 * Shows how a fight ended and leads the player on to another screen or back into the same fight.
 * The constructor fills in the result and, after a win, may lay a monster panel and a trainer
 * panel over it. onResetWnd picks which of these is visible, and closing a panel marks the window
 * dirty so that the next one comes up. The ways out pass through goBack, which releases the guide
 * before leaving. The role and monster data must already include the fight's gains, since the
 * level-ups are worked out against them.
 */
#include "Game/pve/view/campaign/Zan_LayerResultPve.h"

#include "Common/text/Format.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/monsters/data/GerData.h"
#include "Game/monsters/data/Zan_GerManager.h"
#include "Game/player/data/FunctionType.h"
#include "Game/player/data/Vey_FunctionConfigure.h"
#include "Game/player/data/Zan_TeamData.h"
#include "Game/pve/data/Vey_AbsolvedInterface.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/data/Zan_TutorialManager.h"
#include "Game/ui/view/placement.h"
#include "SinaWeibo/Zan_LayerWeiboShare.h"
#include "engine/nodes/Label.h"

namespace {

using Screen = kSceneTipLayerType;

// Up to and including this level the fight button is hidden; level 6 is the first that may have
// it.
constexpr int lastLevelWithoutFightAgain = 5;
constexpr int mostStars = 3;
// An expBefore of this value keeps the trainer's level-up panel away, whatever the levels say.
constexpr int64_t notRecorded = -1;

Zan_RoleData& role() {
    return *Zan_RoleData::getInstance();
}

}  // namespace

Zan_LayerResultPve::Zan_LayerResultPve(const BattleSetup& battle) {
    // A fight that brought no reward is shown as one with a default reward, so the code below
    // needs no test for it.
    const p_reward reward = battle.reward.value_or(p_reward{});
    const bool won = battle.fight.won();
    loadLayout("ccbfiles/gui_result_pve.ccbi");
    // The foot closes up over it.
    if (!battle.repeatable || role().getLevel() <= lastLevelWithoutFightAgain)
        fightButton_->setVisible(false);
    showOutcome(won);
    won ? showVictory(reward) : showTips(reward);
    // roleExp includes the extra part: 120 with 20 extra reads "+100" and "(+20)". The sum is done
    // in 64 bits, so that it may go below zero without wrapping.
    exp_->setText(std::string("+") + shown::count(int64_t{reward.roleExp} - reward.extraExp));
    extraExp_->setText(std::string("(+") + shown::count(reward.extraExp) + ")");
    extraExp_->setVisible(reward.extraExp > 0);
    // A defeat shows no coins, even if the reward names some.
    coins_->setText(std::string("+") + shown::count(won ? reward.coin : 0));
    drops_.show(reward);
}

void Zan_LayerResultPve::bind(LayoutBinder& layout) {
    drops_.bind(layout);
    levelUp_.bind(layout);
    layout.member("text_exp", exp_);
    layout.member("m_pExtraExp", extraExp_);
    layout.member("text_coin", coins_);
    layout.member("star", starHolder_);
    layout.member("m_pDesStar", starComment_);
    layout.member("m_pNodeFinalResult", finalResult_);
    layout.members("m_pGerName{}", monsterNames_, 0);
    layout.members("text_expPre{}", levelsBefore_, 0);
    layout.members("text_expNow{}", levelsNow_, 0);
    layout.member("m_pNodeTip", tips_);
    layout.member("m_pAdvenTureTip", adventureTip_);
    layout.member("m_pLabelAdventure", adventureCaption_);
    layout.member("m_pNodeFight", fightButton_);
    layout.member("m_pNodeBack", backButton_);
    bindButtons(layout);
}

void Zan_LayerResultPve::bindButtons(LayoutBinder& layout) {
    layout.button("onConfirmClicked", &Zan_LayerResultPve::onConfirmClicked);
    layout.button("onShareClick", &Zan_LayerResultPve::onShareClick);
    layout.button("onConfirmClicked2", &Zan_LayerResultPve::closeMonsterPanel);
    layout.button("onBackClick", [this] { goBack(Screen::none); });
    layout.button("onShopClick", [this] { goBack(Screen::shop); });
    layout.button("onPowerUpClicked", [this] { goBack(Screen::powerUp); });
    layout.button("onFightClick", &Zan_LayerResultPve::onFightClick);
    bindExit(layout, "onCallGerClick", Screen::summonMonster);
    bindExit(layout, "onCallItemClick", Screen::summonItem);
    bindExit(layout, "onGerEntranceClick", Screen::monsters);
    bindExit(layout, "onGerLevelUpClick", Screen::powerUp);
    bindExit(layout, "onAdventureClick", Screen::adventure);
    bindExit(layout, "onEquiEntranceClick", Screen::equipment);
}

// One panel shows at a time.
void Zan_LayerResultPve::onResetWnd() {
    // The trainer's panel goes first. If both exist, the monsters' panel waits hidden until
    // closeRolePanel, and the final result until closeMonsterPanel.
    if (monsterPanel_) monsterPanel_->setVisible(!rolePanel_);
    finalResult_->setVisible(!rolePanel_ && !monsterPanel_);
}

void Zan_LayerResultPve::showVictory(const p_reward& reward) {
    showMonsterLevelUps(reward);
    // The reward holds the old level and the role data the new one: 7 before and 8 now brings up
    // the panel.
    if (reward.levelBefore < role().getLevel() && reward.expBefore != notRecorded) showRoleLevelUp(reward);
    // Capped because the number picks a timeline by name in showStars, from "star1" to "star3".
    if (reward.stars > 0) showStars(std::min<int>(reward.stars, mostStars));
}

// The panel has as many rows as monsters levelled, so that no empty row keeps its room.
void Zan_LayerResultPve::showMonsterLevelUps(const p_reward& reward) {
    const auto* monsters = Zan_GerManager::getInstance();
    std::vector<std::pair<const GerData*, uint32_t>> levelled;
    for (const FightGerExp& gain : reward.gerExpList) {
        // Positions in the reward count from 1, those in the team from 0.
        const GerData* monster = Zan_TeamData::getInstance()->getTeamData(gain.position - 1).ger;
        // Passes over monsters that didn't level up and places with no monster, and stops adding
        // once the six rows are taken.
        if (gain.levelledUp() && monster && levelled.size() < monsterRowCount)
            levelled.emplace_back(monster, gain.exp);
    }
    if (levelled.empty()) return;
    // The full panel has no number in its name: two monsters load gui_result_gerlvup2, six load
    // gui_result_gerlvup.
    const std::string count = levelled.size() == monsterRowCount ? "" : format("%d", levelled.size());
    monsterPanel_ = addChild(loadResource(format("ccbfiles/gui_result_gerlvup%s.ccbi", count)));
    for (size_t row = 0; const auto& [monster, exp] : levelled) {
        monsterNames_[row]->setText(monsters->getGerRealName(monster->gerID));
        // The old level is worked back from the present experience less the gain: 500 with a gain
        // of 120 gives the level at 380. The gain is capped at what the monster has, so 50 with a
        // gain of 120 gives the level at 0 instead of wrapping round.
        levelsBefore_[row]->setText(
            format("%d", monsters->calLevelByExp(monster->exp - std::min<uint64_t>(monster->exp, exp))));
        levelsNow_[row++]->setText(shown::level(monster->level));
    }
}

void Zan_LayerResultPve::showRoleLevelUp(const p_reward& reward) {
    const RoleBeforeLevelUp before{.level = reward.levelBefore,
                                   .discoveryTimes = reward.discoveryBefore,
                                   .energy = reward.energyBefore - 1};
    // The old values decide which layout is loaded, so they are gathered first; the panel is
    // filled in after it has been loaded.
    rolePanel_ = addChild(loadResource(RoleLevelUpPanel::layoutFor(before)));
    levelUp_.show(before);
    levelUp_.showTitleHint();
}

void Zan_LayerResultPve::showStars(int stars) {
    const engine::Layout layout = engine::readLayout("ccbfiles/obj_result_star.ccbi");
    // If the layout can't be read, the comment beside the stars is left out too.
    if (!layout) return;
    addCentered(*starHolder_, layout.root);
    layout.timelines->play(format("star%d", stars));
    starComment_->setText(getText(stars == mostStars ? "20000348" : stars == 2 ? "20000349" : "20000350"));
}

// Runs after a defeat. A negative callerValue hides the whole block of tips, and the adventure
// advice also waits for the level that opens that function.
void Zan_LayerResultPve::showTips(const p_reward& reward) {
    tips_->setVisible(reward.callerValue >= 0);
    const bool mayExplore = role().getLevel() >= Vey_FunctionConfigure::getInstance()->getFunctionLimitLevel(
                                                     FunctionType::adventure);
    adventureTip_->setVisible(mayExplore);
    adventureCaption_->setVisible(mayExplore);
    // With its caption's column, so that the row of advice closes up over it.
    adventureCaption_->getParent()->setVisible(mayExplore);
}

void Zan_LayerResultPve::closeRolePanel() {
    // The member is emptied before the panel goes, since onResetWnd tells by it which panel is
    // due. Without a panel this merely asks for a redraw.
    if (rolePanel_) std::exchange(rolePanel_, nullptr)->removeFromParent();
    dirty();
}

void Zan_LayerResultPve::closeMonsterPanel() {
    if (monsterPanel_) std::exchange(monsterPanel_, nullptr)->removeFromParent();
    dirty();
}

// A level-up panel has no close of its own: the key goes on from it as its confirm button does, and the
// final result's back button takes it after the panels.
bool Zan_LayerResultPve::onBackKey() {
    if (rolePanel_) {
        onConfirmClicked();
    } else if (monsterPanel_) {
        closeMonsterPanel();
    } else {
        return false;
    }
    return true;
}

void Zan_LayerResultPve::onConfirmClicked() {
    closeRolePanel();
    offerRegistration({}, {});
}

// The level is shared as from the exploration's level-up box; the next panel waits beneath the share box.
void Zan_LayerResultPve::onShareClick() {
    // Guarded, as it may be kept by the registration offer and called later, when this window
    // could be gone.
    const auto share = guarded(this, [this] {
        closeRolePanel();
        pushLayer(make<Zan_LayerWeiboShare>(levelUpShareText()), Push::onTop);
    });
    // If no registration is offered, sharing starts at once. Otherwise the offer is given both
    // ways on: closing the panel, or sharing.
    if (!offerRegistration(guarded(this, &Zan_LayerResultPve::closeRolePanel), share)) share();
}

void Zan_LayerResultPve::goBack(Screen screen) {
    auto* guide = Zan_TutorialManager::getInstance();
    guide->setIsPause(false);
    // Having no particular target turns into the main page if the guide asks to go home. A named
    // screen such as the shop is kept as it is.
    leave(screen == Screen::none && guide->getCompletePveGoHome() ? Screen::mainPage : screen);
}

void Zan_LayerResultPve::onFightClick() {
    // Tested before leaving, so that a trainer without energy stays on the result and sees the
    // message.
    if (role().getEnergy() == 0) return Zan_Message::showMessage("体力不足");
    // goBack leaves the window, so a second tap must stop here or it would send another challenge.
    if (hasLeft()) return;
    goBack(Screen::none);
    // Asks for the same fight again, from the type and dungeon id remembered in
    // Vey_AbsolvedInterface.
    Vey_AbsolvedInterface::cs_battle_challenge(Vey_AbsolvedInterface::LastType,
                                               Vey_AbsolvedInterface::LastDungeonID);
}
