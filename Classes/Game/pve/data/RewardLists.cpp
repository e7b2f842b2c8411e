/*
 * Turns the named children that have attributes into reward rows and files them by reward id, for
 * boxes to be looked up.
 */
#include "Game/pve/data/RewardLists.h"

#include "Game/pve/data/StageRows.h"

RewardLists readRewardLists(const Zan_XmlNode& root, std::string_view listName) {
    RewardLists lists;
    for (const Zan_XmlNode* list : filledChildren(root, listName, emptyGeneralLine)) {
        int32_t rewardId = 0;
        list->inOrder().read("rewardid", rewardId);
        lists.try_emplace(rewardId, list->rows<RewardTempleteValue>("reward"));
    }
    return lists;
}
