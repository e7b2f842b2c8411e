/*
 * Closes a fight with one of two layouts: the outcome with its courage and drops, or a summary of
 * the whole run. The choice is made once, in the constructor, and each layout fills labels of its
 * own. What the buttons do depends on whether the window sits inside a battle scene or over the
 * event's screen, which isInBattle finds out from its ancestors.
 */
#include "Game/pve/view/huarong/Zan_LayerResultHuaRong.h"

#include "Common/audio/Zan_Audio.h"
#include "Common/text/Format.h"

#include "Game/battle/view/scenes/Vey_LayerFightScene.h"
#include "Game/player/data/StoredSettings.h"
#include "Game/pve/data/Zan_EventData2.h"
#include "Game/pve/data/Zan_EventManager.h"
#include "Game/ui/data/ShownFigures.h"
#include "engine/nodes/Label.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Director.h"

Zan_LayerResultHuaRong::Zan_LayerResultHuaRong(const BattleSetup& battle, bool afterReplay)
    : fight_(battle.fight) {
    if (afterReplay ||
        engine::settings().getBool(SettingKey::autoHuaRong(Zan_RoleData::getInstance()->getUID()))) {
        showRun();
        return;
    }
    // A battle without a reward shows an empty one.
    const p_reward reward = battle.reward.value_or(p_reward{});
    loadLayout("ccbfiles/gui_result_huarong.ccbi");
    showOutcome(fight_.won());
    morale_->setText(fight_.won() ? format("+%d", reward.coin) : "0");
    drops_.show(reward);
}

void Zan_LayerResultHuaRong::bind(LayoutBinder& layout) {
    drops_.bind(layout);
    layout.member("m_pMorale", morale_);
    layout.member("CurDungeonNum", floor_);
    layout.member("BestScore", bestScore_);
    layout.member("CurRank", rank_);
    layout.member("LeftLife", lives_);
    layout.button("onCallGerClick", &Zan_LayerResultHuaRong::onCallGerClick);
    layout.button("onReplayClick", &Zan_LayerResultHuaRong::onReplayClick);
}

void Zan_LayerResultHuaRong::showRun() {
    const Zan_EventData2& run = Zan_EventManager::getInstance()->getEvenlist().huaRong;
    loadLayout("ccbfiles/gui_result_huarong2.ccbi");
    // A run ends with a defeat, so the summary shows one without asking fight_.
    showOutcome(false);
    // The current floor is not passed yet: on floor 8 the label says 7, and before the first floor
    // it stays at 0.
    floor_->setText(shown::count(std::max(run.curDungeonNum - 1, 0)));
    bestScore_->setText(shown::count(run.bestScore));
    rank_->setText(run.bestScore > 0 ? format("%d", run.rank) : "未上榜");
    lives_->setText(shown::count(run.challengeTimes));
}

bool Zan_LayerResultHuaRong::isInBattle() const {
    return findAncestor<Vey_LayerFightScene>() != nullptr;
}

void Zan_LayerResultHuaRong::onReplayClick() {
    // Over the event's screen there is no battle to pop, and popping would take that screen away
    // instead.
    if (isInBattle()) engine::director().popScene();
    // fight_ is copied into the setup, not moved.
    startBattle(FightKind::huaRong, {.fight = fight_, .replayType = ReplayType::huaRong, .slideIn = true});
    removeFromParent();
}

void Zan_LayerResultHuaRong::onCallGerClick() {
    if (isInBattle()) {
        leave();
    } else {
        playMusic(Music::main);
        removeFromParent();
    }
}
