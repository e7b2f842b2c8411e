/*
 * Shows a monster next to the same monster one rank lower, and takes it down that rank when the
 * player commits. Drawing reads the monster from the store by uid_ each time, so a change told by
 * gerRemovals simply draws again. A commit goes to cs_ger_down_rank, either straight away or after
 * a confirmation when awakenings would be lost. The answer then arrives in sc_ger_down_rank, which
 * trims the stored monster, shows the refund and redraws the rank-up window above this one.
 */
#include "Game/growth/view/restore/Vey_LayerGerRestore.h"

#include "Common/text/Format.h"
#include "Game/growth/data/RestoreMessages.h"
#include "Game/monsters/data/GerGrowth.h"
#include "Game/monsters/data/Zan_GerManager.h"
#include "Game/monsters/view/Zan_NodeGerCard.h"
#include "Game/monsters/view/growth/Zan_LayerGerEnhance.h"
#include "Game/ui/Zan_Message.h"

namespace {

/// The item that stands for the price is this plus the star.
constexpr int costItemBase = 19;

}  // namespace

Vey_LayerGerRestore::Vey_LayerGerRestore(uint64_t uid) : RestoreWindow(uid) {
    loadLayout("ccbfiles/gui_enhance_gerrestore.ccbi");
    listen(&Vey_LayerGerRestore::sc_ger_down_rank);
    redrawOn(gerRemovals);
}

void Vey_LayerGerRestore::bind(LayoutBinder& layout) {
    RestoreWindow::bind(layout);
    layout.member("m_pGerCard", picture_);
    source_.bind(layout, "m_pGerName", "Src");
    result_.bind(layout, "m_pGerName", "Des");
}

Ref<Zan_LayerWindow> Vey_LayerGerRestore::makeRankUpWindow() const {
    return make<Zan_LayerGerEnhance>(uid_);
}

void Vey_LayerGerRestore::onResetWnd() {
    const GerData* monster = Zan_GerManager::getInstance()->getGerDataByUID(uid_);
    const GerTemplete* kind = monster ? monster->getTemplete() : nullptr;
    if (!kind) return showMissing("当前你不拥有该精灵");

    const uint16_t rank = monster->quallity;
    source_.showMonster(*kind, monster->level, rank);
    // The subtraction is done in int and held at 0, because -1 cast to uint16_t would be 65535.
    // Rank 3 gives 2, rank 0 gives 0.
    result_.showMonster(*kind, monster->level, static_cast<uint16_t>(std::max(rank - 1, 0)));
    // At rank 0 both columns stand for the same rank, so both get the same name ending in "+0".
    if (rank == 0) {
        for (StatColumn* column : {&source_, &result_})
            column->showName(format("%s+%d", kind->getGerName(), rank), kind->star);
    }
    // A monster of 5 stars is priced with item 19 + 5 = 24.
    showSubject(Zan_NodeGerCard::create(uid_), kind->star, rank, costItemBase + kind->star);
}

void Vey_LayerGerRestore::onCommitClicked() {
    if (uid_ == 0) return;
    const GerData* monster = Zan_GerManager::getInstance()->getGerDataByUID(uid_);
    if (!monster || !downRankLosesAwakening(*monster)) return cs_ger_down_rank();
    Zan_Message::showConfirm({.title = "退化提示",
                              .text = "训练师,退化会使精灵在此进阶状态所属的觉醒状态消失,是否需要继续?",
                              .ok = "继续",
                              .cancel = "取消",
                              .onOk = guarded(this, &Vey_LayerGerRestore::cs_ger_down_rank)});
}

void Vey_LayerGerRestore::cs_ger_down_rank() {
    Zan_Message::showWait();
    send(GerDownRank{uid_});
}

void Vey_LayerGerRestore::sc_ger_down_rank(const GerDownRankResult& reply) {
    Zan_Message::removeALLMessage();
    if (reply.result != GerDownRankResult::done)
        return Zan_Message::showResult(gerDownRankFailures, reply.result);
    // Looked up by the uid in the answer, and skipped when that monster has left the store.
    if (GerData* monster = Zan_GerManager::getInstance()->editGerData(reply.uid)) trimAwakenings(*monster);
    celebrate(reply.refund.values());
    if (auto* rankUp = findAncestor<RankUpWindow>()) rankUp->dirty();
}
