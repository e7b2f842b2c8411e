/*
 * Lists the player's equipment or its pieces in one shared list, and sends the player on to the
 * sale or the collection. Switching the tab only changes tab_ and asks for a redraw; the redraw
 * then takes its ids and rows from listedIds and makeRow, which both read tab_. A successful
 * composition redraws at once and then shows what was made.
 */
#include "Game/items/view/bag/Zan_LayerListEquip.h"

#include "Common/text/Format.h"
#include "Game/items/data/BagLists.h"
#include "Game/items/data/ItemGrowthMessages.h"
#include "Game/items/data/ItemManager.h"
#include "Game/items/view/bag/BagRoutes.h"
#include "Game/items/view/bag/Zan_LayerListItemSale.h"
#include "Game/player/Vey_FunctionManager.h"
#include "Game/player/view/Vey_FunctionMainWnd.h"
#include "Game/ui/data/ShownFigures.h"
#include "engine/controls/MenuItem.h"
#include "engine/nodes/Label.h"

Zan_LayerListEquip::Zan_LayerListEquip(Tab tab) : RowListWindow("scrollsize2"), tab_(tab) {
    showRoleInfoPanel_ = true;
    loadLayout("ccbfiles/gui_main_itemlist1.ccbi");
    // A rank that falls back changes the piece's badge, its values and its place in the list.
    redrawOn({ItemUpdateRank::id});
    listen<ItemCompoundResult>([this](const ItemCompoundResult& reply) {
        // A refused composition changes nothing here: no redraw, no reward.
        if (reply.result != itemResultOk) return;
        // Redrawn at once and not through dirty, so the list is up to date before the composed
        // item is shown over it.
        redrawNow();
        showComposed(RewardKind::item, reply.pieceTid);
    });
}

void Zan_LayerListEquip::bind(LayoutBinder& layout) {
    RowListWindow::bind(layout);
    layout.member("btEquip", equipmentTab_);
    layout.member("btPiece", piecesTab_);
    layout.member("btSale", sell_);
    layout.member("ItemCount", count_);
    layout.member("m_pNodePiece", universalPanel_);
    layout.members("nodePiece{}", summary_.universalCounts, 3);
    layout.member("m_pNodeItem", summary_.badge);
    layout.member("m_pItemNumber", summary_.badgeText);
    layout.button("onEquipClicked", [this] { showTab(Tab::equipment); });
    layout.button("onPieceClicked", [this] { showTab(Tab::pieces); });
    layout.button("onSaleClicked", &Zan_LayerListEquip::onSaleClicked);
    layout.button("onEquipPicClicked", [this] { openCollection(*this, CollectionPage::equipment); });
}

void Zan_LayerListEquip::onEnter() {
    RowListWindow::onEnter();
    Vey_FunctionMainWnd::setRoleInfoPanelVisable(true);
}

void Zan_LayerListEquip::showTab(Tab tab) {
    // Without this check, choosing the open tab again would throw the player back to the top of
    // the list.
    if (tab == tab_) return;
    // Both tabs use the same list, so the scroll position of one means nothing in the other.
    list_.setScroll(0);
    tab_ = tab;
    dirty();
}

void Zan_LayerListEquip::onResetWnd() {
    const bool showsPieces = tab_ == Tab::pieces;
    // Set ahead of the base redraw, so that an empty list already has the text of the right tab.
    list_.setSaysNothing(showsPieces ? "还没有装备碎片" : "还没有装备");
    RowListWindow::onResetWnd();
    // The open tab's button is the disabled one, so only the other can be pressed.
    equipmentTab_->setEnabled(showsPieces);
    piecesTab_->setEnabled(!showsPieces);
    sell_->setVisible(!showsPieces);
    universalPanel_->setVisible(showsPieces);
    // Read after the base redraw, since the number comes from the list itself and would otherwise
    // be that of the previous tab.
    count_->setText(std::string("数量") + shown::count(list_.getCount()));
    summary_.show(ItemId::universalEquipmentPiece, ItemManager::getInstance()->getCanComposItemNum());
}

std::vector<uint64_t> Zan_LayerListEquip::listedIds() {
    return tab_ == Tab::pieces ? BagLists::equipmentPieces() : BagLists::of(ItemList::equipment);
}

Ref<Node> Zan_LayerListEquip::makeRow(uint64_t uid) {
    if (tab_ == Tab::pieces) return make<Zan_LayerItemUnionUnit>(uid);
    return make<Zan_NodeItemUnit>(ItemRowType::equipment, uid);
}

void Zan_LayerListEquip::onSaleClicked() {
    pushLayer(make<Zan_LayerListItemSale>(ItemRowType::equipmentSale), Push::inPlace);
}

void Zan_LayerListEquip::onCloseClicked() {
    Vey_FunctionManager::getInstance()->goFunction(FunctionType::home, this);
}
