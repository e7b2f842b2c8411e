/*
 * Keeps the server's last reply about the rebate event as a whole and answers questions from it. A
 * new reply replaces everything, so pointers into the items don't outlast it.
 */
#include "Game/events/data/Zan_GiftMoneyManager.h"

#include "Common/Lookup.h"
#include "Game/events/data/showAllEvents.h"

Zan_GiftMoneyManager::Zan_GiftMoneyManager() {
    listen(&Zan_GiftMoneyManager::sc_activity_rebate_info);
}

void Zan_GiftMoneyManager::cs_activity_rebate_info() {
    send(ActivityRebateInfo{});
}

void Zan_GiftMoneyManager::cs_activity_rebate_get_reward(uint8_t rebateID) {
    send(ActivityRebateGetReward{rebateID});
}

void Zan_GiftMoneyManager::onRebateChanged() {
    // A closed event isn't fetched again on a change.
    if (getIsOpen()) cs_activity_rebate_info();
}

const Zan_DataRebateItem* Zan_GiftMoneyManager::getRebateItemByActivityID(uint8_t rebateID) const {
    return findBy(event_.items, &Zan_DataRebateItem::rebateID, rebateID);
}

void Zan_GiftMoneyManager::exitActivity() {
    // Cleared first, so that getIsOpen() already answers false while the screen is rebuilt.
    event_.status = 0;
    // The event's page goes with a screen built anew.
    showAllEvents(rebuiltEventsSubLayer);
}
