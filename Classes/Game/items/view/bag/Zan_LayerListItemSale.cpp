/*
 * Lets the player mark unworn equipment or treasures and sell them in one request. The marks live
 * in ItemManager, not here, so the window clears them when it is made and again when it leaves.
 * Selling starts a wait and sends the marks; the reply always redraws, but shows rewards only if
 * that wait is still running.
 */
#include "Game/items/view/bag/Zan_LayerListItemSale.h"

#include "Game/items/data/BagLists.h"
#include "Game/items/data/ItemManager.h"
#include "Game/player/data/showRewards.h"
#include "Game/ui/Zan_Message.h"
#include "engine/nodes/Label.h"

namespace {

constexpr int highestAutoSaleStar = 2;

}  // namespace

Zan_LayerListItemSale::Zan_LayerListItemSale(ItemRowType subType)
    : RowListWindow("scrollsize"), subType_(subType) {
    loadLayout("ccbfiles/gui_main_itemsale.ccbi");
    ItemManager::getInstance()->clearItemForSell();
    listen(&Zan_LayerListItemSale::sc_item_sell);
}

void Zan_LayerListItemSale::bind(LayoutBinder& layout) {
    RowListWindow::bind(layout);
    layout.member("SelectCount", count_);
    layout.button("onAutoClicked", &Zan_LayerListItemSale::onAutoClicked);
    layout.button("onCommitClicked", &Zan_LayerListItemSale::onSaleClicked);
}

// However the player leaves, the marks must not stay for another sale to pick up.
void Zan_LayerListItemSale::onExit() {
    // The manager may already be gone when the window exits, and it must not be asked for then.
    if (ItemManager::isAlive()) ItemManager::getInstance()->clearItemForSell();
    // The rows were drawn with the marks just cleared, so they need a redraw if the window is
    // shown again.
    dirty();
    RowListWindow::onExit();
}

void Zan_LayerListItemSale::onResetWnd() {
    RowListWindow::onResetWnd();
    refreshCount();
}

std::vector<uint64_t> Zan_LayerListItemSale::listedIds() {
    if (subType_ == ItemRowType::equipmentSale) return BagLists::unworn(ItemList::equipment);
    if (subType_ == ItemRowType::treasureSale) return BagLists::unworn(ItemList::treasures);
    return {};
}

Ref<Node> Zan_LayerListItemSale::makeRow(uint64_t uid) {
    return make<Zan_NodeItemUnit>(subType_, uid);
}

void Zan_LayerListItemSale::refreshCount() {
    count_->setText(std::to_string(ItemManager::getInstance()->getItemsForSell().size()));
}

void Zan_LayerListItemSale::onAutoClicked() {
    ItemManager* store = ItemManager::getInstance();
    for (const uint64_t uid : listedIds()) {
        // The limit is inclusive: two stars are marked, three are not. Marks are only added, so
        // those the player set on better items remain.
        if (store->getItemDataByUID(uid)->getTemplateStar() <= highestAutoSaleStar)
            store->setReadyForSell(uid, true);
    }
    dirty();
}

void Zan_LayerListItemSale::onSaleClicked() {
    // With nothing marked the call is still made, but no wait is started for it.
    if (ItemManager::getInstance()->getItemsForSell().empty())
        return ItemManager::getInstance()->cs_item_sell();
    // The wait begins before the request, so that even an immediate reply finds it.
    selling_.await(Zan_Message::usualWaitSeconds);
    ItemManager::getInstance()->cs_item_sell();
}

// What was sold has left the store; what it brought shows only while the player waits for it.
void Zan_LayerListItemSale::sc_item_sell(const ItemSellResult& reply) {
    redrawNow();  // After a failure too, since the store has cleared the marks.
    // Without a running wait, for example after it has timed out, the reply ends here with the
    // redraw alone.
    if (!selling_.end()) return;
    Zan_Message::removeALLMessage();
    if (!reply.proceeds || reply.proceeds->rewards.empty()) return;
    const RewardValues rewards(reply.proceeds->rewards.begin(), reply.proceeds->rewards.end());
    pushLayer(rewardsWindow(rewards), Push::onTop);
}
