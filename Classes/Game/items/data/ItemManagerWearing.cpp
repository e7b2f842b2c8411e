// Putting items on and taking them off.
#include "Game/items/data/ItemManager.h"
#include "Game/monsters/data/Vey_TrainerData.h"
#include "Game/player/data/Zan_TeamData.h"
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

    const ItemData* replaced = getWornItem(reply.ownerUid, reply.position);
    if (replaced) takeOff(*replaced);
    const ItemData* item = getItemDataByUID(reply.itemUid);
    if (!item) return;
    if (item->getUsed()) takeOff(*item);
    setOwner(reply.itemUid, reply.ownerUid, reply.position);
    if (replaced) logInfo("换装成功");
    tellOwner(*item);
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
    if (item && item->itemPos == reply.position) takeOff(*item);
}

void ItemManager::cs_item_auto_up_equip(uint64_t ownerUid, AutoEquipMode mode) {
    send(ItemAutoUpEquip{ownerUid, mode});
}

void ItemManager::tellOwner(const ItemData& item) {
    if (item.itemGerID == ItemPosition::trainerOwner) {
        return Vey_TrainerData::getInstance()->setEquipment(item.itemPos, item.itemUID);
    }
    Zan_TeamData& team = *Zan_TeamData::getInstance();
    if (const size_t index = team.getGerPosByGerID(item.itemGerID); index < teamSize) {
        team.equipUpByItemUID(index, item.itemUID);
    } else {
        team.equipUpLiByItemUID(team.getLiPosByGerID(item.itemGerID), item.itemUID);
    }
}

void ItemManager::takeOff(const ItemData& item) {
    Zan_TeamData& team = *Zan_TeamData::getInstance();
    if (item.itemGerID == ItemPosition::trainerOwner) {
        Vey_TrainerData::getInstance()->setEquipment(item.itemPos, 0);
    } else if (const size_t index = team.getGerPosByGerID(item.itemGerID); index < teamSize) {
        team.equipDownByItemUID(index, item.itemUID);
    } else {
        team.equipDownLiByItemUID(team.getLiPosByGerID(item.itemGerID), item.itemUID);
    }
    returnToBag(item.itemUID);
}
