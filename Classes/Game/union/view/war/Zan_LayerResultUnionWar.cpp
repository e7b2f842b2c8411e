/*
 * Shows how an attack ended and offers ways on from there: exits to other screens, and a look at
 * the fighter who was attacked. The fighter is not passed in but read from the war data when the
 * button is pressed.
 */
#include "Game/union/view/war/Zan_LayerResultUnionWar.h"

#include "Common/text/Format.h"
#include "Game/player/data/Zan_TeamData.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/union/data/UnionWarRecords.h"
#include "Game/union/data/Zan_UnionWarDataManager.h"
#include "engine/nodes/Label.h"

Zan_LayerResultUnionWar::Zan_LayerResultUnionWar(bool won, int score) {
    // The layout comes first, since the lines below use members that bind() connects.
    loadLayout("ccbfiles/gui_unionwar_result.ccbi");
    showOutcome(won);
    // A victory gives no advice, and its board closes up over the rows.
    failTip_->setVisible(!won);
    failButtons_->setVisible(!won);
    score_->setText(shown::count(score));
}

void Zan_LayerResultUnionWar::bind(LayoutBinder& layout) {
    layout.member("m_pNodeFail", failTip_);
    layout.member("m_pNodeFail1", failButtons_);
    layout.member("m_pScore", score_);
    layout.button("onCompareClicked", &Zan_LayerResultUnionWar::onCompareClicked);
    bindExit(layout, "onBackClicked");
    bindExit(layout, "onToyShopClicked", kSceneTipLayerType::shop);
    bindExit(layout, "onPowerUpClicked", kSceneTipLayerType::powerUp);
}

void Zan_LayerResultUnionWar::onCompareClicked() {
    const auto* war = Zan_UnionWarDataManager::getInstance();
    const Zan_UnionFighter* fighter = war->getNowCheckFighter();
    // Server 0 goes out for a fighter of the own side; an opponent is looked up with the server of
    // his union.
    const Zan_FightUnionData* enemy = war->getCheckIsOur() ? nullptr : war->getUinionRight();
    if (fighter)
        Zan_TeamData::getInstance()->cs_ger_view_other(fighter->roleId,
                                                       enemy ? static_cast<uint16_t>(enemy->serverId) : 0);
}
