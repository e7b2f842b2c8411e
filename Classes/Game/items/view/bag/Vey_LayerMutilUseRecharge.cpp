/*
 * Lets the player pick a number within the item's limits, then passes it to the waiting row or
 * sends the request itself, and closes either way.
 */
#include "Game/items/view/bag/Vey_LayerMutilUseRecharge.h"

#include "Common/text/Zan_TextMgr.h"
#include "Game/items/data/ItemManager.h"
#include "Game/items/view/Zan_NodeItem.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/view/placement.h"

namespace {

constexpr int mostAtOnce = 100;

}  // namespace

Vey_LayerMutilUseRecharge::Vey_LayerMutilUseRecharge(uint64_t uid) : uid_(uid) {
    loadLayout("ccbfiles/gui_bag_item_open.ccbi");
    const ItemManager* store = ItemManager::getInstance();
    const ItemData* item = store->getItemDataByUID(uid);
    if (!item) return;
    addCentered(*iconHolder_, Zan_NodeItem::create(item->itemID));
    const int owned = static_cast<int>(std::min<uint32_t>(item->itemNumber, mostAtOnce));
    // The least of the number owned, 100 and the uses left. With 250 owned and 30 uses left it is
    // 30, without a message; with 120 left it is 100, and going beyond shows one.
    const int most = std::min(owned, store->getUseItemLastTimesByTID(item->itemID));
    count_.setMaximum(most);
    // Only the most at once has a word; below it the more buttons are greyed at the maximum.
    if (most == mostAtOnce) count_.setOnExceeded([] { Zan_Message::showMessage(getText("40000038")); });
}

void Vey_LayerMutilUseRecharge::bind(LayoutBinder& layout) {
    count_.bind(layout);
    layout.member("m_pNodeItem", iconHolder_);
    layout.button("onMultiBuyClick", &Vey_LayerMutilUseRecharge::onMultiBuyClick);
    layout.button("onMultiCloseClick", [this] { removeFromParent(); });
}

void Vey_LayerMutilUseRecharge::onMultiBuyClick() {
    // The limit of 100 fits in a uint8_t, which holds up to 255.
    const auto count = static_cast<uint8_t>(count_.getCount());
    // The reference is weak: once the row is gone it reads as null, and this window sends the
    // request.
    if (delegate_) {
        delegate_->useItem(count);
    } else {
        Zan_Message::showWait();
        ItemManager::getInstance()->cs_item_use(uid_, count);
    }
    removeFromParent();
}
