/*
 * Shows the end of a ranked fight, with the old and new place and the pay, and a second form for
 * the world king's battlefield that adds streak titles. Both keep the result in ranking_, and
 * won() decides from it which parts are visible. Each constructor loads its own layout before
 * filling it, and showRanks holds the part they share. Leaving, fighting again and comparing
 * line-ups hang on the buttons tied in bind.
 */
#include "Game/pvp/view/arena/Zan_LayerResultPVPRanking.h"

#include "Common/text/Format.h"
#include "Game/player/Vey_FunctionManager.h"
#include "Game/player/data/Zan_TeamData.h"
#include "Game/pvp/data/Vey_WorldKingConfigure.h"
#include "Game/pvp/data/Zan_DataPVPManager.h"
#include "Game/pvp/worldking/data/Vey_WorldKingInterface.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/data/Zan_TutorialManager.h"
#include "engine/nodes/Label.h"

// showRanks has to run before the changes below it, as it writes the new place and sets whether
// the fight button shows. Run last, it would undo both the text for a lost fight and the hiding of
// the button in the guided fight.
Zan_LayerResultPVPRanking::Zan_LayerResultPVPRanking(const BattleSetup& battle)
    : ranking_(battle.ranking.value_or(p_result_ranking{})) {
    constexpr int guidedArenaFight = 94;
    loadLayout("ccbfiles/gui_result_pvp1.ccbi");
    showRanks();
    oldRank_->setVisible(won());
    arrow_->setVisible(won());
    // After a defeat the old place and the arrow are hidden, and this text, which says the place
    // is unchanged, takes over the new place's label.
    if (!won()) newRank_->setText("不变");
    // A victory gives no advice, and its board closes up over the row.
    if (won()) shopTip_->getParent()->setVisible(false);
    // The rewards are read by position: coins first, then reputation.
    coins_->setText(std::string("+") + shown::count(battle.rewardNumbers[0]));
    reputation_->setText(std::string("+") + shown::count(battle.rewardNumbers[1]));
    // Outside the guided fight the constructor ends here, so anything meant for every fight must
    // be added above this line.
    if (Zan_TutorialManager::getInstance()->getCurTypeID() != guidedArenaFight) return;
    fightButton_->setVisible(false);
    compareButton_->setVisible(false);
}

void Zan_LayerResultPVPRanking::bind(LayoutBinder& layout) {
    layout.member("rank_old", oldRank_);
    layout.member("rank_new", newRank_);
    layout.member("rank_to", arrow_);
    layout.member("button_fight", fightButton_);
    layout.member("reputation", reputation_);
    layout.member("money", coins_);
    layout.member("node_toyhsop", shopTip_);
    layout.member("node_powerup", powerUpTip_);
    layout.member("m_pCheck", compareButton_);
    layout.button("onFightClicked", &Zan_LayerResultPVPRanking::onFightClicked);
    layout.button("onCompareClicked", &Zan_LayerResultPVPRanking::onCompareClicked);
    bindExit(layout, "onBackClicked");
    bindExit(layout, "onToyShopClicked", kSceneTipLayerType::shop);
    bindExit(layout, "onPowerUpClicked", kSceneTipLayerType::powerUp);
}

// Used by both windows, after their layout is loaded. A new challenge is offered only after a
// defeat.
void Zan_LayerResultPVPRanking::showRanks() {
    showOutcome(won());
    oldRank_->setText(shown::ranking(ranking_.oldRank));
    newRank_->setText(shown::ranking(ranking_.newRank));
    fightButton_->setVisible(!won());
}

void Zan_LayerResultPVPRanking::onFightClicked() {
    constexpr float waitSeconds = 10;
    Zan_Message::showWait(waitSeconds);
    // The new challenge is sent only if leave() returns true. It names the target by role ID
    // together with the rank held in this result, narrowed to 16 bits.
    if (leave())
        Zan_DataPVPManager::getInstance()->cs_pvp_fight(ranking_.target.roleID,
                                                        static_cast<uint16_t>(ranking_.target.roleRank));
}

void Zan_LayerResultPVPRanking::onCompareClicked() {
    Zan_TeamData::getInstance()->cs_ger_view_other(ranking_.target.roleID);
}

// Uses the base constructor that loads no layout, because a virtual call made while the base is
// being built would not reach this class's bind. Loading the layout here lets the override tie the
// streak members as well.
Vey_LayerResultWorldKingRanking::Vey_LayerResultWorldKingRanking(const BattleSetup& battle)
    : Zan_LayerResultPVPRanking(battle.ranking.value_or(p_result_ranking{})) {
    isEnterResultWorldKing = true;
    loadLayout("ccbfiles/gui_result_pvp4.ccbi");
    showRanks();
    // The base constructor used here writes no rewards, so the reputation is filled in from the
    // ranking itself.
    reputation_->setText(shown::count(ranking_.reputation));
    if (won()) showStreaks();
}

void Vey_LayerResultWorldKingRanking::bind(LayoutBinder& layout) {
    // The base ties the shared members and buttons first; without it showRanks would have no
    // labels to write to.
    Zan_LayerResultPVPRanking::bind(layout);
    layout.member("m_pBreakContinuous", onlyBroken_);
    layout.member("m_pBreakContinuousTitle", brokenTitle_);
    layout.member("m_pBreakContinuousCoin", brokenCoins_);
    layout.member("m_pGet", onlyReached_);
    layout.member("m_pGetTitle", reachedTitle_);
    layout.member("m_pGetCoin", reachedCoins_);
    layout.member("m_pBothGet", both_);
    layout.member("m_pBothBreakTitle", bothBrokenTitle_);
    layout.member("m_pBothGetTitle", bothReachedTitle_);
    layout.member("m_pBothCoin", bothCoins_);
}

// Picks one of three panels: a streak title broken, a title reached, or both. With neither, all
// three are hidden.
void Vey_LayerResultWorldKingRanking::showStreaks() {
    const auto* table = Vey_WorldKingConfigure::getInstance();
    const Vey_WorldKingTitle* broken = table->queryTitleByNumber(ranking_.endedStreak);
    const Vey_WorldKingTitle* reached = table->queryTitleByNumber(ranking_.streak);
    // The query can return a title whose number differs from the streak. A title counts as reached
    // only on an exact match: a streak of 7 answered with the title for 5 gives nothing. The
    // broken streak is not held to this.
    if (reached && reached->number != ranking_.streak) reached = nullptr;

    // The two rewards are added up, and a missing title adds 0. With a stop reward of 300 and a
    // kill reward of 200, the sum is 500.
    const int64_t coins = int64_t{broken ? broken->stopReward : 0} + (reached ? reached->killReward : 0);
    if (broken) (reached ? bothBrokenTitle_ : brokenTitle_)->setText(broken->title);
    if (reached) (broken ? bothReachedTitle_ : reachedTitle_)->setText(reached->title);
    // All three labels get the same sum, as at most one of their panels is visible.
    for (Label* label : {brokenCoins_.get(), reachedCoins_.get(), bothCoins_.get()})
        label->setText(shown::count(coins));
    onlyBroken_->setVisible(broken && !reached);
    onlyReached_->setVisible(reached && !broken);
    both_->setVisible(broken && reached);
}

// Asks through the world king's entrance instead of the team data, and puts up a waiting notice
// first.
void Vey_LayerResultWorldKingRanking::onCompareClicked() {
    constexpr float compareWaitSeconds = 60;
    Zan_Message::showWait(compareWaitSeconds);
    findEntrance<Vey_WorldKingInterface>()->cs_alien_view_other(ranking_.target.roleID);
}
