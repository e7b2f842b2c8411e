/*
 * Binds the nodes both rank-up windows use and answers a successful rank-up reply by asking for a
 * redraw and then calling the subclass's onRankedUp().
 */
#include "Game/monsters/view/growth/RankUpWindow.h"

#include "Game/items/view/growthWindows.h"
#include "Game/monsters/data/GerMessages.h"

RankUpWindow::RankUpWindow(uint64_t uid) : GerGrowthWindow(uid) {
    listen<GerUpRankResult>([this](const GerUpRankResult& reply) {
        logInfo("sc_ger_up_rank");
        if (reply.result != gerResultOk) return;
        dirty();
        onRankedUp();
    });
}

void RankUpWindow::bind(LayoutBinder& layout) {
    layout.member("m_pCard", card_);
    stars_.bind(layout, "m_pStar{}");
    layout.member("m_pNodeRank", rankPart_);
    layout.member("m_pNodeGod", godPart_);
    layout.member("m_pNodeSaint", saintPart_);
    layout.member("m_pNodeRankMaxTip", topRankPart_);
    layout.button("onGerRestoreClicked", &RankUpWindow::onGerRestoreClicked);
}

// On true the subclasses hide their ordinary rank-up controls. At a form's last rank the shape
// type picks the part: 1 shows the god part, 2 the saint part.
bool RankUpWindow::showPartOfRank(int rank) {
    const bool changesForm = isLastRankOfForm(rank);
    godPart_->setVisible(changesForm && NSGameHelper::getShapeTypeByRank(rank) == 1);
    saintPart_->setVisible(changesForm && NSGameHelper::getShapeTypeByRank(rank) == 2);
    topRankPart_->setVisible(rank >= maxGerRank);
    return changesForm || rank >= maxGerRank;
}

void RankUpWindow::onGerRestoreClicked() {
    // While another layer lies on top, the click does nothing.
    if (!getSubLayer()) replaceLayer(monsterRestoreWindow(uid_), BackStack::keep);
}
