/*
 * Shows the consumables and the formulas as two pages of one list, and reacts to whatever changes
 * them. The page in page_ decides which ids are listed and which kind of row is made. Replies
 * about used items, compositions and opened boxes arrive here as well: they redraw the list, and
 * those for boxes also show what came out.
 */
#include "Game/items/view/bag/Zan_LayerListOther.h"

#include "Game/items/data/BagLists.h"
#include "Game/items/data/BoxMessages.h"
#include "Game/items/data/ComposeMessages.h"
#include "Game/items/data/ItemManager.h"
#include "Game/items/view/bag/BagRoutes.h"
#include "Game/items/view/bag/Vey_NodeSaleUnit.h"
#include "Game/items/view/bagFeatures.h"
#include "Game/items/view/rows/Zan_NodeItemUnit.h"
#include "Game/player/Vey_FunctionManager.h"
#include "Game/player/data/showRewards.h"
#include "Game/ui/Zan_Message.h"
#include "engine/controls/MenuItem.h"
#include "engine/nodes/Label.h"

Zan_LayerListOther::Zan_LayerListOther() : RowListWindow("scrollsize") {
    showRoleInfoPanel_ = true;
    loadLayout("ccbfiles/gui_main_itemlist3.ccbi");
    redrawOn({ItemUpdate::id, CombineGer::id, CombineEquip::id});
    listen<ItemUseResult>([this](const ItemUseResult& reply) {
        // The redraw may end the row before it hears the reply that it waits for.
        if (reply.result == itemResultOk) Zan_Message::removeALLMessage();
        dirty();
    });

    // The order matters: the handlers below read what the manager has gathered from the same
    // reply. If they were registered ahead of it, openedMany could still hold the previous
    // opening.
    bagBoxes::listenFirst();
    onArrival({BoxItemResult::id}, [this] {
        // The list is redrawn at once, before the box's contents are shown over it.
        redrawNow();
        showOpenedBox();
    });
    onArrival({BoxItemMultiResult::id}, [this] {
        Zan_Message::removeALLMessage();
        dirty();
        const RewardValues& rewards = bagBoxes::openedMany();
        // An opening that gave nothing ends the wait and redraws, but opens no window.
        if (!rewards.empty()) pushLayer(openedBoxesWindow(rewards), Push::inPlace);
    });
}

void Zan_LayerListOther::bind(LayoutBinder& layout) {
    RowListWindow::bind(layout);
    layout.member("pageItemBtn", itemsTab_);
    layout.member("pageFormulaBtn", formulasTab_);
    layout.member("ItemCount", count_);
    layout.button("onItemPageClicked", [this] { showPage(Page::items); });
    layout.button("onFormulaPageClicked", [this] { showPage(Page::formulas); });
    layout.button("onTreasurePicClicked", [this] { openCollection(*this, CollectionPage::treasures); });
    layout.button("onSaleClicked", [] { openFormulaSale(); });
}

void Zan_LayerListOther::showPage(Page page) {
    // No check for the same page is needed for button presses, since onResetWnd disables the
    // button of the open page.
    list_.setScroll(0);
    page_ = page;
    dirty();
}

void Zan_LayerListOther::onResetWnd() {
    ItemManager* store = ItemManager::getInstance();
    // Sorted before the base redraw at the end, which lists the items in the store's order.
    store->sortOtherArray();
    // This counts the consumables on both pages, so it does not change when the formulas are
    // shown.
    count_->setText(std::to_string(store->getItems(ItemList::consumables).size()));
    itemsTab_->setEnabled(page_ != Page::items);
    formulasTab_->setEnabled(page_ != Page::formulas);
    RowListWindow::onResetWnd();
}

std::vector<uint64_t> Zan_LayerListOther::listedIds() {
    return page_ == Page::formulas ? BagLists::formulas() : BagLists::of(ItemList::consumables);
}

Ref<Node> Zan_LayerListOther::makeRow(uint64_t uid) {
    // The row is null if the item has left the store since it was listed.
    if (page_ == Page::formulas) return Vey_NodeSaleUnit::createFormula(uid);
    return make<Zan_NodeItemUnit>(ItemRowType::consumable, uid);
}

void Zan_LayerListOther::onCloseClicked() {
    Vey_FunctionManager::getInstance()->goFunction(FunctionType::home, this);
}
