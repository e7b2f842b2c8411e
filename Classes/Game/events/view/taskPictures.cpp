/*
 * Puts a task's icon and rewards on sprites that the caller supplies, and builds a strip with a
 * widget for each reward shown. Whether a reward is drawn as a monster or an item depends on the
 * reward itself, and which rewards the strip has depends on union membership.
 */
#include "Game/events/view/taskPictures.h"

#include "Game/events/view/tasks/Vey_TaskRewardNode.h"
#include "Game/items/view/ItemLooks.h"
#include "Game/monsters/view/MonsterLooks.h"
#include "Game/player/data/unionMembership.h"
#include "Game/ui/view/NSGameHelper.h"
#include "engine/nodes/Sprite.h"

namespace {

/// From one reward to the next, in widths of a reward.
constexpr float rewardPitch = 0.9f;

Ref<Node> createRewardNode(const Vey_TaskReward& reward) {
    return make<Vey_TaskRewardNode>(reward.rewardType, reward.typeID, reward.value);
}

}  // namespace

void setAchievmentIcon(const Vey_TaskData& task, Sprite* sprite) {
    NSGameHelper::setSpriteFrame(sprite, task.icon);
}

void setIcon(const Vey_TaskReward& reward, Sprite* sprite) {
    if (!sprite) return;
    const auto show =
        reward.isMonster() ? NSGameHelper::setMonsterIconDetailByTid : NSGameHelper::setItemIconDetailByTid;
    show(reward.typeID, 0, {sprite});
    // Comes after the picture, so no scale from before remains.
    sprite->setScale(1);
}

void setRewardIcon(const Vey_TaskData& task, Sprite* sprite) {
    if (!task.rewards.empty()) setIcon(task.rewards.front(), sprite);
}

Ref<Node> createRewardNode(const Vey_TaskData& task) {
    const Ref<Node> strip = make<Node>();
    float x = 0;
    for (const Vey_TaskReward& reward : task.shownRewards(inUnion())) {
        const Ref<Node> widget = createRewardNode(reward);
        // Places by the centre. With widgets 100 wide the centres lie at 50, 140 and 230, so
        // neighbours overlap by 10.
        widget->setPosition({x + widget->getContentSize().width / 2, widget->getContentSize().height / 2});
        strip->addChild(widget);
        x += widget->getContentSize().width * rewardPitch;
    }
    return strip;
}
