/*
 * Sells formulas in bulk. Each tap on a row toggles its uid in selection_, from which the count
 * and the price are worked out anew. The sale marks exactly those uids in the store and sends one
 * request; a successful reply empties the selection and redraws the list.
 */
#include "Game/items/view/bag/Vey_LayerSale.h"

#include "Common/text/Format.h"
#include "Game/items/Vey_PackageInterface.h"
#include "Game/items/data/BagLists.h"
#include "Game/items/data/ItemManager.h"
#include "Game/player/Vey_FunctionManager.h"
#include "Game/player/view/Vey_FunctionMainWnd.h"
#include "Game/ui/Zan_Message.h"
#include "engine/nodes/Label.h"

Vey_LayerSale::Vey_LayerSale(std::function<void()> wayBack)
    : RowListWindow("node_display"), wayBack_(std::move(wayBack)) {
    loadLayout("ccbfiles/gui_main_itemsale.ccbi");
    pricePanel_->setVisible(true);
    autoButton_->setVisible(false);
    list_.setSaysNothing("没有可以出售的配方");
    listen(&Vey_LayerSale::sc_item_sell);
    Vey_FunctionMainWnd::setRoleInfoPanelVisable(true);
}

void Vey_LayerSale::bind(LayoutBinder& layout) {
    RowListWindow::bind(layout);
    layout.member("SelectCount", count_);
    layout.member("SliverCost", price_);
    layout.member("pricePanel", pricePanel_);
    layout.member("autoButton", autoButton_);
    layout.button("onCommitClicked", &Vey_LayerSale::onSaleClicked);
    // The constructor hides this button, so its callback has nothing to do.
    layout.button("onAutoClicked", [] {});
}

void Vey_LayerSale::onResetWnd() {
    RowListWindow::onResetWnd();
    // Comes after every redraw of the rows, since selected items may have left the store
    // meanwhile.
    showTotals();
}

std::vector<uint64_t> Vey_LayerSale::listedIds() {
    return BagLists::of(ItemList::formulas);
}

Ref<Node> Vey_LayerSale::makeRow(uint64_t uid) {
    const auto row = Vey_NodeSaleUnit::createFormula(uid);
    // The row can be null; otherwise it reports its taps to this window.
    if (row) row->setForSale(*this);
    return row;
}

void Vey_LayerSale::onSaleUnitChecked(uint64_t uid) {
    // Toggles: erase answers 0 when the uid was not selected, and only then is it inserted.
    if (selection_.erase(uid) == 0) selection_.insert(uid);
    showTotals();
}

void Vey_LayerSale::dropVanished() {
    std::erase_if(selection_,
                  [](uint64_t uid) { return !ItemManager::getInstance()->getItemDataByUID(uid); });
}

void Vey_LayerSale::showTotals() {
    // Needed before the loop, which uses each item without a null check.
    dropVanished();
    int64_t total = 0;
    for (const uint64_t uid : selection_) {
        const ItemData* item = ItemManager::getInstance()->getItemDataByUID(uid);
        if (const ItemTemplete* kind = item->getTemplete()) {
            // An item without a template adds nothing to the price, yet is still counted as
            // selected.
            total += kind->itemCost;
        } else {
            logInfo("ItemTemplete not find,ItemID: {} ", item->itemID);
        }
    }
    count_->setText(std::to_string(selection_.size()));
    price_->setText(std::to_string(total));
}

void Vey_LayerSale::onSaleClicked() {
    // Items may have gone since the last redraw; without this the selection could look filled when
    // nothing in it is left to sell.
    dropVanished();
    if (selection_.empty()) return Zan_Message::showMessage("还没有选择要出售的物品");
    // The request takes whatever is marked, so no mark from elsewhere may remain.
    ItemManager* store = ItemManager::getInstance();
    store->clearItemForSell();
    for (const uint64_t uid : selection_) store->setReadyForSell(uid, true);
    Zan_Message::showWait();
    store->cs_item_sell();
}

// The store has ended the wait, and explained a failure.
void Vey_LayerSale::sc_item_sell(const ItemSellResult& reply) {
    // A refusal keeps the selection, so the player can try again without choosing anew.
    if (reply.result != itemResultOk) return;
    selection_.clear();
    dirty();
    // Without proceeds in the reply, the message names 0 coins.
    Zan_Message::showMessage(format("出售成功，获得%d金币", reply.proceeds ? reply.proceeds->coins : 0));
}

void Vey_LayerSale::onCloseClicked() {
    // A given way back replaces the usual return to the bag.
    if (wayBack_) return wayBack_();
    if (auto* bag = findEntrance<Vey_PackageInterface>()) bag->openFunctionDialog();
}
