/*
 * Plays a recorded fight between two pairs of trainers. init() fills the name plates that bind()
 * has tied to the two sides, and starts the fight; loadArmy() puts the fighters on their slots by
 * the sign and size of their position. The start effects run for four seconds before showStart().
 * While the record plays, intercept() takes the enter actions for itself, so that a waiting
 * monster steps in, and delayOver() closes with the result window.
 */
#include "Game/pvp/view/scenes/Vey_LayerDoubleBattle.h"

#include "Common/text/Format.h"
#include "Game/battle/data/BattleOptions.h"
#include "Game/pvp/view/scenes/TeamBattleResults.h"
#include "Game/ui/data/ShownFigures.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/Label.h"
#include "engine/platform/Files.h"

namespace {

constexpr float beginEffectSeconds = 4;
constexpr float stepInSeconds = 1.2f;

}  // namespace

void Vey_LayerDoubleBattle::init() {
    loadLayout("ccbfiles/gui_battle_team.ccbi", TrainerStanding::ofPlayer().topSpeed());
    for (size_t i = 0; i < match_.trainers.size(); ++i) {
        // The trainers come in side order, the own pair first: index 2 gives side 2 / 2 = 1 and
        // plate 2 % 2 = 0, the enemy's first.
        const Side& side = sides_[i / pair];
        side.names[i % pair]->setText(match_.trainers[i].name);
        side.levels[i % pair]->setText(std::string("Lv.") + shown::level(match_.trainers[i].level));
    }
    // A replay of a match whose record the client never had names nobody: no empty plates then.
    showNamePanels(!match_.trainers.empty());
    playBattleMusic();
    startFight();
}

void Vey_LayerDoubleBattle::bind(LayoutBinder& layout) {
    Vey_LayerFightScene::bind(layout);
    auto& [own, enemy] = sides_;
    layout.members("a{}", own.slots);
    layout.members("m_pO{}Name", own.names);
    layout.members("m_pO{}Level", own.levels);
    layout.member("m_pOurPoint", own.beginEffect);
    // The two sides share one name pattern, so the enemy's eight slots begin at 6 + 2 + 1 = 9.
    layout.members("a{}", enemy.slots, monsterSlots + pair + 1);
    layout.members("m_pE{}Name", enemy.names);
    layout.members("m_pE{}Level", enemy.levels);
    layout.member("m_pEnemyPoint", enemy.beginEffect);
}

void Vey_LayerDoubleBattle::loadArmy() {
    for (const p_fighter& fighter : match_.fight.fighters) place(fighter);
    const auto& [own, enemy] = sides_;
    setCenterOfSide(1, *own.slots[frontMiddle], *own.slots[backMiddle]);
    setCenterOfSide(-1, *enemy.slots[frontMiddle], *enemy.slots[backMiddle]);
}

void Vey_LayerDoubleBattle::place(const p_fighter& fighter) {
    // The sign of the position gives the side, its size the slot. Trainer -2 goes to the enemy's
    // slots[6 + 2 - 1], the last one.
    const auto& slots = sides_[fighter.position > 0 ? 0 : 1].slots;
    int number = std::abs(fighter.position);
    if (fighter.isTrainer()) {
        if (number >= 1 && number <= pair)
            armies_.addTrainer(fighter, fighter.position, *slots[monsterSlots + number - 1]);
        return;
    }
    // A reserve shares the slot of a first monster: its offset comes off before the range check. A
    // number outside 1 to 6 places nobody.
    if (number > Armies::reserveOffset) number -= Armies::reserveOffset;
    if (number >= 1 && number <= monsterSlots) armies_.addMonster(fighter, *slots[number - 1]);
}

void Vey_LayerDoubleBattle::onReady() {
    for (size_t i = 0; i < sides_.size(); ++i) {
        // The server may name an effect that this package lacks.
        const std::string file = format("ccbfiles/efc_battle_begin_%d.ccbi", match_.startEffects[i]);
        if (engine::files().exists(file)) sides_[i].beginEffect->addChild(engine::readLayout(file).root);
    }
    after(beginEffectSeconds, [this] {
        for (const Side& side : sides_) side.beginEffect->removeAllChildren();
        showStart();
    });
}

bool Vey_LayerDoubleBattle::intercept(const p_action& step, bool skipping) {
    using namespace engine::actions;
    if (step.actionID != ActionId::enter) return false;
    Zan_NodeShow* figure = armies_.ActorEnter(step.actor);
    if (!figure) return true;

    // It counts at once, whenever it shows: the next actions may already be this monster's.
    const ActionResult result = figure->state().apply(step);
    // The callback runs 1.2 seconds later and so works on copies of the step and its result. The
    // figure may have died meanwhile; then it is shown but plays nothing.
    figure->runAction(sequence(delay(stepInSeconds), call([=] {
                                   figure->setVisible(true);
                                   if (!skipping && !figure->isDead())
                                       figure->getActionManager().goPlay(step, result);
                               })));
    return true;
}

void Vey_LayerDoubleBattle::delayOver() {
    showResultWindow(match_.fight.won(), resultWindowOf(match_));
}
