/*
 * Passes the bag's box calls on to the shop manager, which keeps the opening state and the
 * rewards.
 */
#include "Game/items/view/bagFeatures.h"
#include "Game/shop/data/Zan_ShopManager.h"

namespace bagBoxes {

void listenFirst() {
    Zan_ShopManager::getInstance();
}

bool opening() {
    return Zan_ShopManager::getInstance()->getIsInOpenItem();
}

void open(uint16_t itemType) {
    Zan_ShopManager::getInstance()->cs_box_item(itemType);
}

void openMany(uint16_t itemType, uint8_t count) {
    Zan_ShopManager::getInstance()->cs_box_item_multi(itemType, count);
}

// Returned by value, so the caller has its own rewards; `openedMany` returns a reference instead.
RewardValues takeOpened() {
    return Zan_ShopManager::getInstance()->takeRewardArray();
}

const RewardValues& openedMany() {
    return Zan_ShopManager::getInstance()->getMultiRewardArray();
}

}  // namespace bagBoxes
