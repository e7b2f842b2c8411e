/*
 * Passes a reward window's name to notYetAvailable when there are rewards, and pushes windows over
 * the main scene's current layer.
 */
#include "Game/ui/showRewards.h"

#include "Game/ui/notYetAvailable.h"
#include "Game/ui/view/MainSceneLayer.h"

Zan_LayerWindow* showRewards(const RewardValues& rewards) {
    if (!rewards.empty()) notYetAvailable("Zan_LayerRewardMore");
    // Null with or without rewards, so callers must not count on a window.
    return nullptr;
}

void showResolveRewards(const RewardValues& rewards) {
    if (!rewards.empty()) notYetAvailable("Zan_LayerRewardMore");
}

void showRewardsOn(Zan_LayerWindow& window, const RewardValues& rewards) {
    if (rewards.empty()) return;
    if (rewards.size() == 1) {
        notYetAvailable("Zan_LayerRewardOne");
    } else {
        notYetAvailable("Zan_LayerRewardMore");
    }
    window.dirty();
}

void pushOverMainScene(Zan_LayerWindow& window) {
    const MainSceneLayer* mainScene = MainSceneLayer::running();
    // With no running main scene, or no layer shown in it, nothing is pushed.
    if (Zan_LayerWindow* shown = mainScene ? mainScene->getSubLayer() : nullptr) {
        shown->pushLayer(&window, Push::onTop);
    }
}
