/*
 * Builds the pop-ups for granted rewards and puts them on top of a window. Some functions push
 * onto the window that the running main scene shows, one pushes onto a window the caller names,
 * and the last three only build and leave the pushing to the caller.
 */
#include "Game/player/data/showRewards.h"

#include "Game/rewards/view/Vey_Layermultiboxshow.h"
#include "Game/rewards/view/Zan_LayerRewardMore.h"
#include "Game/rewards/view/Zan_LayerRewardOne.h"
#include "Game/ui/view/MainSceneLayer.h"

Zan_LayerWindow* showRewards(const RewardValues& rewards) {
    if (rewards.empty()) return nullptr;
    const auto popUp = make<Zan_LayerRewardMore>(rewards);
    pushOverMainScene(*popUp);
    // A parent proves that the push took place. Without one the pop-up goes with the local Ref, so
    // null is returned instead of its pointer.
    return popUp->getParent() ? popUp.get() : nullptr;
}

void showResolveRewards(const RewardValues& rewards) {
    if (!rewards.empty()) pushOverMainScene(*Zan_LayerRewardMore::createResolveBox(rewards));
}

void showRewardsOn(Zan_LayerWindow& window, const RewardValues& rewards) {
    if (rewards.empty()) return;
    // Guarded, because the pop-up may still call back when the window below it is gone.
    const auto redraw = guarded(&window, &Zan_LayerWindow::dirty);
    if (rewards.size() == 1) {
        const auto popUp = make<Zan_LayerRewardOne>(rewards.front());
        popUp->setTarget(redraw);
        window.pushLayer(popUp, Push::onTop);
    } else {
        const auto popUp = make<Zan_LayerRewardMore>(rewards);
        popUp->setCallBack(redraw);
        window.pushLayer(popUp, Push::onTop);
    }
}

void pushOverMainScene(Zan_LayerWindow& window) {
    const MainSceneLayer* mainScene = MainSceneLayer::running();
    // With no main scene running, or no window in it, nothing is pushed and nothing is reported.
    if (Zan_LayerWindow* shown = mainScene ? mainScene->getSubLayer() : nullptr) {
        shown->pushLayer(&window, Push::onTop);
    }
}

Ref<Zan_LayerWindow> rewardsWindow(const RewardValues& rewards) {
    return make<Zan_LayerRewardMore>(rewards);
}

Ref<Zan_LayerWindow> openedBoxesWindow(RewardValues rewards) {
    return make<Vey_Layermultiboxshow>(std::move(rewards));
}

Ref<Zan_LayerWindow> summonedMonsterWindow(const RewardTempleteValue& reward) {
    return Zan_LayerRewardOne::createGer(reward);
}
