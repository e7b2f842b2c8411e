// Putting items on and taking them off.
#include "Game/items/data/ItemManager.h"
#include "Game/items/data/Wearers.h"
#include "Game/ui/Zan_Message.h"

void ItemManager::cs_item_up_equip(uint64_t ownerUid, uint8_t position, uint64_t itemUid,
                                   uint64_t currentOwnerUid) {
    Zan_Message::showWait();
    send(ItemUpEquip{ownerUid, position, itemUid, currentOwnerUid});
}

void ItemManager::sc_item_up_equip(const ItemUpEquipResult& reply) {
    Zan_Message::removeALLMessage();
    if (reply.result != itemResultOk) return logInfo("sc_item_up_equip failed. errcode:{}", reply.result);
    logInfo("穿装成功");
    if (reply.ownerUid == ItemPosition::trainerOwner && !ItemPosition::isOnTrainer(reply.position)) return;

    // The order matters: the slot's present item leaves it, then the new item leaves its former
    // wearer, and only then does it get its new owner. Were setOwner called first, takeOff could
    // no longer find the former slot from the item.
    const ItemData* replaced = getWornItem(reply.ownerUid, reply.position);
    if (replaced) takeOff(*replaced);
    const ItemData* item = getItemDataByUID(reply.itemUid);
    // By now the slot has been emptied, and it stays so if the new item is not found.
    if (!item) return;
    if (item->getUsed()) takeOff(*item);
    setOwner(reply.itemUid, reply.ownerUid, reply.position);
    if (replaced) logInfo("换装成功");
    putOnWearer(*item);
}

void ItemManager::cs_item_down_equip(uint64_t uid, uint8_t position) {
    Zan_Message::showWait();
    send(ItemDownEquip{uid, position});
}

void ItemManager::sc_item_down_equip(const ItemDownEquipResult& reply) {
    if (reply.result == ItemDownEquipResult::noSuchItem) return logInfo("卸载装备不存在");
    if (reply.result != itemResultOk) return logInfo("卸载装备未知错误");
    logInfo("卸载装备成功");
    const ItemData* item = bag_.find(reply.itemUid);
    // An item that has meanwhile moved to another position is left where it is.
    if (item && item->itemPos == reply.position) takeOff(*item);
}

void ItemManager::cs_item_auto_up_equip(uint64_t ownerUid, AutoEquipMode mode) {
    send(ItemAutoUpEquip{ownerUid, mode});
}

void ItemManager::takeOff(const ItemData& item) {
    // The slot is emptied first, while the item still names its wearer and position.
    takeOffWearer(item);
    returnToBag(item.itemUID);
}
