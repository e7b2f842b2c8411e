/*
 * Gives the shared boss screen Hu Lao's layouts, texts and waiting time, and draws the two phases:
 * closed, with a countdown to the start, or open, with the player's damage.
 */
#include "Game/pve/view/bosses/Zan_NodeHuLao.h"

#include "Common/text/Format.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/player/data/StoredSettings.h"
#include "Game/pve/data/BossRules.h"
#include "Game/ui/data/ShownFigures.h"
#include "engine/nodes/Label.h"

namespace {

// BossScreen keeps a reference to this description, not a copy, so it has to outlive each screen.
constexpr BossDescription huLao{
    .event = huLaoEvent,
    .fightKind = FightKind::huLao,
    .autoBattleKey = SettingKey::autoHuLao,
    .bossLayout = "ccbfiles/obj_hulao_boss.ccbi",
    .buffLayout = "ccbfiles/obj_hulao_addbuff.ccbi",
    .buffPopUpLayout = "ccbfiles/gui_hulao_addbuff.ccbi",
    .autoFightWaitSeconds = 15,
    .fightFailures = huLaoFightFailures,
    .rebornFailures = huLaoRebornFailures,
    .bossKilled = "10000105",
    .bossSurvived = "10000106",
    .noDiamonds = "10000092",
    .buffRefusedButton = "10000014",
    .stopButton = {otherResult, "确定"},
};

}  // namespace

Zan_NodeHuLao::Zan_NodeHuLao() : BossScreen(huLao) {}

void Zan_NodeHuLao::showPhase() {
    const Zan_EventData& boss = record();
    notActive_->setVisible(!boss.isOpen);
    if (!boss.isOpen) return countToNextPhase();
    // A countdown left from the waiting phase would otherwise run on into the fight.
    phaseCountdown_.stop();
    // The share is either a number or a placeholder text. Wrapping both as FormatArgument gives
    // the two branches one type.
    const FormatArgument share = shown::isShownShare(boss.curHarm, boss.maxHp)
                                     ? FormatArgument(shareOfHp(boss.curHarm, boss.maxHp))
                                     : FormatArgument(shown::unknown);
    totalDamage_->setText(format(getText("10000104"), shown::count(boss.curHarm), share));
}
