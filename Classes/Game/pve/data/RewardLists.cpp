#include "Game/pve/data/RewardLists.h"

#include "Game/pve/data/StageRows.h"

RewardLists readRewardLists(const Zan_XmlNode& root, std::string_view listName) {
    RewardLists lists;
    for (const Zan_XmlNode* list : filledChildren(root, listName, emptyGeneralLine)) {
        int32_t rewardId = 0;
        list->inOrder().read("rewardid", rewardId);
        RewardValues values;
        for (const Zan_XmlNode* reward : list->queryNodesByName("reward")) {
            values.push_back({reward->get<RewardKind>("rewardtype"), reward->get<uint16_t>("rewardvalue"),
                              reward->get<uint32_t>("rewardnum")});
        }
        lists.try_emplace(rewardId, std::move(values));
    }
    return lists;
}
