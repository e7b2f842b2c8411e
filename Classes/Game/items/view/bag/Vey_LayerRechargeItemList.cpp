/*
 * Lists the uids it was given, one row each, and redraws after every reply to a use, so that rows
 * of used-up items disappear.
 */
#include "Game/items/view/bag/Vey_LayerRechargeItemList.h"

#include "Game/items/data/ItemManager.h"
#include "Game/items/view/rows/Zan_NodeItemUnit.h"
#include "Game/ui/Zan_Message.h"
#include "engine/nodes/Label.h"

Vey_LayerRechargeItemList::Vey_LayerRechargeItemList() : RowListWindow("node_list") {
    loadLayout("ccbfiles/gui_result_lack.ccbi");
    listen<ItemUseResult>([this](const ItemUseResult& reply) {
        // After a failure the box on show is the store's explanation.
        if (reply.result == itemResultOk) Zan_Message::removeALLMessage();
        // Marked after a failure as well, so the rows are rebuilt from the store in either case.
        dirty();
    });
}

void Vey_LayerRechargeItemList::bind(LayoutBinder& layout) {
    RowListWindow::bind(layout);
    layout.member("chapterText", title_);
    layout.member("desc", description_);
}

void Vey_LayerRechargeItemList::setTitle(std::string_view title) {
    title_->setText(title);
}

void Vey_LayerRechargeItemList::setDesc(std::string_view description) {
    description_->setText(description);
}

void Vey_LayerRechargeItemList::setItems(std::vector<uint64_t> uids) {
    uids_ = std::move(uids);
    dirty();
}

std::vector<uint64_t> Vey_LayerRechargeItemList::listedIds() {
    // Prunes uids_ itself, not just the answer: a uid that has left the store is dropped for good,
    // and the others keep their order.
    std::erase_if(uids_, [](uint64_t uid) { return !ItemManager::getInstance()->getItemDataByUID(uid); });
    return uids_;
}

Ref<Node> Vey_LayerRechargeItemList::makeRow(uint64_t uid) {
    return make<Zan_NodeItemUnit>(ItemRowType::consumable, uid);
}
