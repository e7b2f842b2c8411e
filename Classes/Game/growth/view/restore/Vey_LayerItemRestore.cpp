/*
 * Shows a piece of equipment next to itself one rank lower, and takes it down that rank on commit.
 * Each draw reads the piece from the store and picks a layout: two lines when it has both attack
 * and HP, one shared line when it has a single one. A commit starts the wait in restoring_ before
 * it sends, and the answer counts as this window's own only if that wait is still running.
 */
#include "Game/growth/view/restore/Vey_LayerItemRestore.h"

#include "Common/text/Format.h"
#include "Game/items/data/ItemGrowthMessages.h"
#include "Game/items/data/ItemManager.h"
#include "Game/items/view/forge/Zan_LayerItemEnhance.h"
#include "Game/items/view/rows/BagIcons.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/data/ShownFigures.h"
#include "engine/nodes/Label.h"

namespace {

/// The item that a down-rank costs is this plus the star.
constexpr int costItemBase = 10;

// The cast cuts off any fraction, so a value below 1 counts as 0 and the piece is treated as
// having no attack.
int64_t attackOf(const ItemTemplete& kind, int level, int rank) {
    return static_cast<int64_t>(kind.getAtrribute(eItem_Attribute_Type::attack, level, rank));
}

int64_t lifeOf(const ItemTemplete& kind, int level, int rank) {
    return static_cast<int64_t>(kind.getAtrribute(eItem_Attribute_Type::hp, level, rank));
}

}  // namespace

Vey_LayerItemRestore::Vey_LayerItemRestore(uint64_t uid) : RestoreWindow(uid) {
    loadLayout("ccbfiles/gui_enhance_itemrestore.ccbi");
    listen(&Vey_LayerItemRestore::sc_item_down_rank);
    // A rank that falls back changes what the step undoes and what it costs.
    redrawOn({ItemDeleteNotify::id, ItemUpdateRank::id});
}

void Vey_LayerItemRestore::bind(LayoutBinder& layout) {
    RestoreWindow::bind(layout);
    layout.member("m_pItemNode", picture_);
    source_.bind(layout, "m_pItemName", "Src");
    result_.bind(layout, "m_pItemName", "Des");
    layout.member("m_pAttackArrow", attackArrow_);
    layout.member("m_pLifeArrow", lifeArrow_);
    layout.member("m_pOnlySrc", onlySource_);
    layout.member("m_pOnlyDes", onlyResult_);
}

Ref<Zan_LayerWindow> Vey_LayerItemRestore::makeRankUpWindow() const {
    return make<Zan_LayerItemEnhance>(uid_);
}

void Vey_LayerItemRestore::onResetWnd() {
    const ItemData* piece = ItemManager::getInstance()->getItemDataByUID(uid_);
    const ItemTemplete* kind = piece ? piece->getTemplete() : nullptr;
    if (!kind) {
        // Brings the two-line layout back, which an earlier draw of a piece with one attribute may
        // have hidden.
        showLines(true, true);
        return showMissing("当前你不拥有该装备");
    }
    const int level = piece->itemLevel, rank = piece->itemRank;
    showColumn(source_, *onlySource_, *kind, level, rank);
    showColumn(result_, *onlyResult_, *kind, level, std::max(rank - 1, 0));
    // Both columns follow the attributes at the current rank, so their lines stay side by side
    // even if the lower rank were to differ.
    showLines(attackOf(*kind, level, rank) != 0, lifeOf(*kind, level, rank) != 0);
    // A piece of 4 stars is priced with item 10 + 4 = 14.
    showSubject(
        make<Vey_BagEquipIcon>(*piece, Vey_BagNodeIcon::Use::plain, Vey_BagEquipIcon::WornMark::hidden),
        kind->itemStar, rank, costItemBase + kind->itemStar);
}

void Vey_LayerItemRestore::showColumn(StatColumn& column, Label& onlyLine, const ItemTemplete& kind,
                                      int level, int rank) {
    const int64_t attack = attackOf(kind, level, rank), life = lifeOf(kind, level, rank);
    column.showName(format("%s+%d", kind.name, rank), kind.itemStar);
    column.level->setText(std::string("等级:") + shown::level(level));
    if (attack == 0 && life == 0) return;
    column.attack->setText(std::string("攻击:") + shown::count(attack));
    column.life->setText(std::string("生命:") + shown::count(life));
    // The single line repeats whichever text applies: with attack 0 and HP 300 it is the HP text.
    // It is filled for a piece with both too, but showLines hides it then.
    onlyLine.setText((attack != 0 ? column.attack : column.life)->getText());
}

void Vey_LayerItemRestore::showLines(bool hasAttack, bool hasLife) {
    // With neither attribute the visibility stays as the last draw left it.
    if (!hasAttack && !hasLife) return;
    const bool both = hasAttack && hasLife;
    for (Node* part :
         std::initializer_list<Node*>{source_.attack, result_.attack, source_.life, result_.life, lifeArrow_})
        part->setVisible(both);
    // This arrow serves the single line too, even when that line is HP; only lifeArrow_ goes away.
    attackArrow_->setVisible(true);
    onlySource_->setVisible(!both);
    onlyResult_->setVisible(!both);
}

void Vey_LayerItemRestore::onCommitClicked() {
    const ItemData* piece = ItemManager::getInstance()->getItemDataByUID(uid_);
    // The piece is gone, so the redraw puts up the missing notice instead of sending a request.
    if (!piece) return dirty();
    restoring_.await(Zan_Message::usualWaitSeconds);
    send(ItemDownRank{uid_, piece->itemGerID});
}

// The store has the lower rank by now; the animation and the refund show only while the player waits.
void Vey_LayerItemRestore::sc_item_down_rank(const ItemDownRankResult& reply) {
    // Without a running wait the answer only causes a redraw, and no message of another window is
    // removed.
    if (!restoring_.end()) return dirty();
    Zan_Message::removeALLMessage();
    if (reply.result != ItemDownRankResult::done)
        return Zan_Message::showResult(itemDownRankFailures, reply.result);
    celebrate(reply.refund.values());
    if (auto* refine = findAncestor<Zan_LayerItemEnhance>()) refine->dirty();
}
