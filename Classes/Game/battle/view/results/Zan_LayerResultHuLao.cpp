/*
 * Fills in the earnings and the damage done, then, after a defeat, leaves when the timeline ends
 * if the automatic battle is on. Button, back key and timeline share one leave, so whichever comes
 * first counts.
 */
#include "Game/battle/view/results/Zan_LayerResultHuLao.h"

#include "Common/text/Format.h"
#include "Game/player/data/StoredSettings.h"
#include "Game/ui/data/ShownFigures.h"
#include "engine/nodes/Label.h"
#include "engine/platform/Settings.h"

Zan_LayerResultHuLao::Zan_LayerResultHuLao(const FightOutcome& outcome) {
    loadLayout("ccbfiles/gui_result_hulao.ccbi");
    showOutcome(outcome.won());
    coins_->setText(std::string("+") + shown::count(outcome.battle.rewardNumbers[0]));
    reputation_->setText(shown::count(outcome.battle.rewardNumbers[1]));
    damage_->setText(shown::count(outcome.bossDamage));
    // After a victory no handler is set, so the window waits for the player.
    if (outcome.won()) return;
    const std::string_view automatic =
        outcome.kind() == FightKind::huLao ? SettingKey::autoHuLao : SettingKey::autoNanMan;
    // The setting is read when the timeline ends, so switching it off before then keeps the window
    // open.
    timelines()->setOnComplete(guarded(this, [this, automatic] {
        if (engine::settings().getBool(automatic)) leave();
    }));
}

void Zan_LayerResultHuLao::bind(LayoutBinder& layout) {
    layout.member("text_coin", coins_);
    layout.member("text_rep", reputation_);
    layout.member("m_pAttack", damage_);
    bindExit(layout, "onCallGerClick");
}
