/*
 * Passes a change of an item's wearer on to whoever wears it: the trainer, a team monster or a
 * lieutenant. The owner id in the item decides, with the trainer's special id tested first and the
 * team searched before the lieutenants.
 */
#include "Game/items/data/Wearers.h"

#include "Game/items/data/ItemData.h"
#include "Game/monsters/data/Vey_TrainerData.h"
#include "Game/monsters/data/Zan_GerManager.h"
#include "Game/player/data/Zan_TeamData.h"

void putOnWearer(const ItemData& item) {
    if (item.itemGerID == ItemPosition::trainerOwner) {
        return Vey_TrainerData::getInstance()->setEquipment(item.itemPos, item.itemUID);
    }
    Zan_TeamData& team = *Zan_TeamData::getInstance();
    // getGerPosByGerID gives the slot count when the monster is not in the team, so an index below
    // teamSize means a team member.
    if (const size_t index = team.getGerPosByGerID(item.itemGerID); index < teamSize) {
        team.equipUpByItemUID(index, item.itemUID);
    } else {
        team.equipUpLiByItemUID(team.getLiPosByGerID(item.itemGerID), item.itemUID);
    }
}

// The wearer is found through the item's itemGerID and itemPos, so call this while they still name
// the old wearer and position.
void takeOffWearer(const ItemData& item) {
    Zan_TeamData& team = *Zan_TeamData::getInstance();
    if (item.itemGerID == ItemPosition::trainerOwner) {
        // The uid 0 marks the trainer's slot as empty.
        Vey_TrainerData::getInstance()->setEquipment(item.itemPos, 0);
    } else if (const size_t index = team.getGerPosByGerID(item.itemGerID); index < teamSize) {
        team.equipDownByItemUID(index, item.itemUID);
    } else {
        team.equipDownLiByItemUID(team.getLiPosByGerID(item.itemGerID), item.itemUID);
    }
}

uint64_t trainerWears(uint8_t position) {
    return Vey_TrainerData::getInstance()->getEquipment(TrainerSlot{position});
}

std::string wearerName(uint64_t gerID) {
    return Zan_GerManager::getInstance()->getGerRealName(gerID);
}
