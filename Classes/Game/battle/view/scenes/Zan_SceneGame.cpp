/*
 * Feeds one battle's setup into the shared playback. init loads the layout, dresses the field and
 * then starts the fight; loadArmy puts trainers down before monsters, because an enemy trainer
 * changes which slots the enemy's monsters take. The enemy's hit points are summed once the army
 * stands, and outcome subtracts what is left from that sum, so its damage means something only
 * after loadArmy has run. At the end delayOver turns that outcome into the result window.
 */
#include "Game/battle/view/scenes/Zan_SceneGame.h"

#include "Common/Lookup.h"
#include "Common/text/Format.h"
#include "Game/battle/ResultWindows.h"
#include "Game/battle/data/BattleOptions.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/data/ShownFigures.h"
#include "engine/nodes/Label.h"

namespace {

constexpr std::string_view unionWarBackground = "pic_map/pic_map_5.pvr.ccz";
constexpr int unionWarResultZOrder = 40;

// In these fights mayLeave holds back the tap until the result has stood for a moment.
constexpr FightKind eventStages[] = {FightKind::huLao, FightKind::nanMan, FightKind::huaRong};

// A monster below zero counts as zero, so a blow of 130 on its last 100 points adds 100 to the
// damage, and the sum stops at the type's limit instead of overflowing.
int64_t hitPointsOf(const std::vector<p_fighter>& monsters) {
    int64_t sum = 0;
    for (const p_fighter& monster : monsters) sum = saturatedSum(sum, std::max<int64_t>(monster.hp, 0));
    return sum;
}

}  // namespace

void Zan_SceneGame::init() {
    loadLayout("ccbfiles/gui_battle_main.ccbi", TrainerStanding::ofPlayer().topSpeed());
    if (getFightType() == FightKind::unionWar || battle_.replayType == ReplayType::unionWar)
        setBattleBackground(unionWarBackground);
    // Set after the union war's picture, so that a picture the battle brings itself wins.
    setBattleBackground(battle_.background);
    setDoungeon(battle_.dungeonId);
    if (battle_.names && battle_.replayType != ReplayType::huaRong) setResult(*battle_.names);
    // With both present the ranking wins, as its overload writes the names anew and adds the
    // levels.
    if (battle_.ranking) setResult(*battle_.ranking);
    playBattleMusic();
    startFight();
}

void Zan_SceneGame::bind(LayoutBinder& layout) {
    Vey_LayerFightScene::bind(layout);
    layout.members("a{}", ownSlots_);
    layout.members("b{}", enemySlots_);
    layout.members("boss{}", bossSlots_);
    layout.members("c{}", slotsBesideTrainer_);
    layout.member("m_pRoleName", ownName_);
    layout.member("m_pRoleLevel", ownLevel_);
    layout.member("m_pOtherRoleName", opponentName_);
    layout.member("m_pOtherRoleLevel", opponentLevel_);
    layout.member("m_pNodeDungeon", dungeonPanel_);
    layout.member("m_pLabelDungeonLevel", dungeonNumber_);
}

std::vector<const Node*> Zan_SceneGame::topPanels() const {
    std::vector<const Node*> panels = Vey_LayerFightScene::topPanels();
    // The panel may be hidden here, since hidden ones count for nothing.
    if (dungeonPanel_) panels.push_back(dungeonPanel_.get());
    return panels;
}

void Zan_SceneGame::setDoungeon(int dungeonId) {
    dungeonPanel_->setVisible(dungeonId >= 1);
    dungeonNumber_->setText(shown::count(dungeonId));
}

void Zan_SceneGame::setResult(const BattleSetup::Names& names) {
    showNamePanels(true);
    opponentName_->setText(names.opponent);
    ownName_->setText(names.own);
    opponentLevel_->setVisible(false);
    ownLevel_->setVisible(false);
}

void Zan_SceneGame::setResult(const p_result_ranking& ranking) {
    const Zan_RoleData* role = Zan_RoleData::getInstance();
    setResult(BattleSetup::Names{ranking.target.name, role->getName()});
    opponentLevel_->setText(std::string("Lv.") + shown::level(ranking.target.level));
    // The overload for names has just hidden both levels; the opponent's comes back only when it
    // is known, that is, not 0.
    opponentLevel_->setVisible(ranking.target.level != 0);
    ownLevel_->setText(std::string("Lv.") + shown::level(role->getLevel()));
    ownLevel_->setVisible(true);
}

void Zan_SceneGame::loadArmy() {
    const std::vector<p_fighter>& fighters = getFightData().fighters;
    for (const p_fighter& fighter : fighters) {
        if (!fighter.isTrainer()) continue;
        if (fighter.position > 0) armies_.addTrainer(fighter, 1, *ownSlots_.back());
        if (fighter.position < 0) armies_.addTrainer(fighter, -1, *slotsBesideTrainer_.back());
    }
    // Can be asked only now that the first loop has placed the trainers.
    const bool enemyHasTrainer = armies_.trainerAt(-1) != nullptr;
    const Slots& enemySlots = enemyHasTrainer ? slotsBesideTrainer_ : enemySlots_;
    for (const p_fighter& fighter : fighters) {
        if (!fighter.isTrainer()) placeMonster(fighter, enemySlots, !enemyHasTrainer);
    }
    setCenterOfSide(1, *ownSlots_[frontMiddle], *ownSlots_[backMiddle]);
    setCenterOfSide(-1, *enemySlots[frontMiddle], *enemySlots[backMiddle]);
    enemyHitPoints_ = hitPointsOf(armies_.fightersOf(-1));
}

// Positions count from 1 and their sign is the side: -2 is index 1 of the enemy, which lies in
// bossSlots_ if the fight marks index 1 as a boss and no enemy trainer stands there. A position
// without a slot is logged and its monster left out.
void Zan_SceneGame::placeMonster(const p_fighter& monster, const Slots& enemySlots, bool bossesStandOut) {
    const int index = std::abs(monster.position) - 1;
    const bool own = monster.position > 0;
    const bool boss = !own && bossesStandOut && getFightData().isBoss(index);
    const Member<Node>* slot = elementAt(own ? ownSlots_ : boss ? bossSlots_ : enemySlots, index);
    if (!slot) return logInfo("no slot for a monster at position {}", int{monster.position});
    // The layout need not fill each slot. The index is in range here, because all slot arrays have
    // the same length.
    if (!*slot) slot = &slotsBesideTrainer_[static_cast<size_t>(index)];
    if (Zan_NodeShow* figure = armies_.addMonster(monster, **slot)) figure->setBoss(boss);
}

Zan_NodeRoleShow* Zan_SceneGame::trainerOf(const p_action& step) const {
    // The actor's sign picks the side: -4 becomes -1, and 3 becomes 1.
    return armies_.trainerAt(std::clamp<int>(step.actor, -1, 1));
}

bool Zan_SceneGame::offersSkip() const {
    // Only a campaign fight whose reward has a negative callerValue goes without the button.
    return getFightType() != FightKind::campaign || !battle_.reward || battle_.reward->callerValue >= 0;
}

bool Zan_SceneGame::isReplay() const {
    // The Hua Rong fight takes the names of a replay, and is fought.
    const bool playedAgain =
        battle_.replayType != ReplayType::none && battle_.replayType != ReplayType::huaRong;
    return playedAgain || Vey_LayerFightScene::isReplay();
}

void Zan_SceneGame::onMainMenuClick() {
    // An empty refusal means the skip is allowed; otherwise its text is shown and the fight runs
    // on. skipReplay leads here too unless a subclass overrides it.
    const std::string_view refusal = TrainerStanding::ofPlayer().skipRefusal(battle_);
    refusal.empty() ? onMainOver() : Zan_Message::showMessage(refusal);
}

FightOutcome Zan_SceneGame::outcome() const {
    FightOutcome outcome{battle_, armies_.fightersOf(1), armies_.fightersOf(-1)};
    // With 10000 at the start and 2500 left this gives 7500; during the fight it is the damage so
    // far.
    outcome.bossDamage = enemyHitPoints_ - hitPointsOf(outcome.enemyMonsters);
    return outcome;
}

void Zan_SceneGame::delayOver() {
    const int zOrder = getFightType() == FightKind::unionWar ? unionWarResultZOrder : resultZOrder;
    showResultWindow(getFightData().won(), resultWindowOf(outcome()), zOrder);
}

bool Zan_SceneGame::mayLeave() const {
    return getIsDelayOver() || !contains(eventStages, getFightType());
}
