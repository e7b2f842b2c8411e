/*
 * Merges a reply's reward records into one list, which feeds both the reward pop-up and the gain
 * lines after it, and takes the player from a finished war back to the home page.
 */
#include "Game/raids/view/boss/BossRewards.h"

#include "Common/text/Zan_TextMgr.h"
#include "Game/rewards/data/gainsList.h"
#include "Game/rewards/view/Zan_LayerRewardMore.h"
#include "Game/ui/Zan_Message.h"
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
    const RewardValues rewards = rewardValuesOf(reply.rewards);
    // A box that opened with nothing in it still counts as opened: the caller gets true, but no
    // pop-up appears and the window is not marked for redrawing.
    if (rewards.empty()) return true;
    auto popUp = make<Zan_LayerRewardMore>(rewards);
    // Once the pop-up is closed, the gains fly up over the window.
    popUp->setCallBack(guarded(&window, [&window, gains = gainsList(getText("20000382"), rewards)] {
        Zan_MessageList::showMessageDetail(gains, &window);
        window.dirty();
    }));
    window.pushLayer(popUp, Push::onTop);
    return true;
}

void leaveWarForHome() {
    setCommandBarVisible(true);
    if (MainSceneLayer* main = MainSceneLayer::running()) main->goLayerHome();
}
