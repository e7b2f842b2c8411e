/*
 * Turns rewards into display rows by looking up the name of each in the item or monster templates,
 * with one row for each reward in the same order.
 */
#include "Game/rewards/data/gainsList.h"

#include "Common/text/Format.h"
#include "Game/items/data/ItemManager.h"
#include "Game/monsters/data/Zan_GerManager.h"

std::string templateName(const RewardTempleteValue& reward) {
    if (reward.type == RewardKind::item) return ItemManager::getInstance()->getItemNameByTid(reward.valueID);
    // The lookup runs for every kind but items, so the kind is tested as well: without that, a
    // currency whose valueID equals a monster's would take that monster's name.
    const GerTemplete* monster = Zan_GerManager::getInstance()->getGerTempleteByID(reward.valueID);
    return monster && reward.type == RewardKind::monster ? monster->getGerName() : "";
}

int templateStar(const RewardTempleteValue& reward) {
    if (reward.type == RewardKind::item)
        return ItemManager::getInstance()->getItemQualityByTid(reward.valueID);
    const GerTemplete* monster = Zan_GerManager::getInstance()->getGerTempleteByID(reward.valueID);
    return monster && reward.type == RewardKind::monster ? monster->star : 0;
}

Zan_MessageDetails gainsList(std::string_view pattern, const RewardValues& rewards) {
    Zan_MessageDetails rows;
    for (const RewardTempleteValue& reward : rewards) {
        const std::string name = templateName(reward);
        // The pattern must take the name first and then the number.
        rows.push_back(
            {.title = name.empty() ? "" : format(pattern, name, reward.number), .color = gainColor});
    }
    return rows;
}
