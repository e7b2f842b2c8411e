#include "Game/raids/view/boss/BossRewards.h"

#include "Game/ui/Zan_Message.h"
#include "Game/ui/showRewards.h"
#include "Game/ui/view/MainSceneLayer.h"

RewardValues rewardValuesOf(const std::vector<Zan_RewardData>& rewards) {
    RewardValues values;
    for (const Zan_RewardData& reward : rewards)
        values = reward.convert2TemplateValueArray(std::move(values));
    return values;
}

bool showOpenedBox(Zan_LayerWindow& window, const BossRaidOpenBoxReply& reply) {
    Zan_Message::removeALLMessage();
    if (reply.result != BossRaidOpenBoxReply::opened) return false;
    showRewardsOn(window, rewardValuesOf(reply.rewards));
    return true;
}

void leaveWarForHome() {
    setCommandBarVisible(true);
    if (MainSceneLayer* main = MainSceneLayer::running()) main->goLayerHome();
}
