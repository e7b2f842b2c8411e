#include "Game/raids/view/twins/TwinsWindows.h"

#include "Game/raids/data/Vey_TwinsManager.h"
#include "Game/raids/view/dragon/DragonWindows.h"
#include "Game/raids/view/twins/Vey_LayerTwinsDamage.h"
#include "Game/raids/view/twins/Vey_LayerTwinsFight.h"
#include "Game/raids/view/twins/Vey_LayerTwinsMain.h"
#include "Game/ui/view/MainSceneLayer.h"

namespace {

void showInSlot(const Ref<Zan_LayerWindow>& window) {
    if (MainSceneLayer* main = MainSceneLayer::running()) main->replaceSubLayer(window, true);
}

}  // namespace

void showTwinsMap() {
    showInSlot(make<Vey_LayerTwinsMain>());
}

void openTwinsFight(int bossID) {
    showInSlot(make<Vey_LayerTwinsFight>(bossID));
}

void openTwinsDamage(Zan_LayerWindow& host, const std::vector<Vey_Twins_Rank_Del>& ranks) {
    host.pushLayer(make<Vey_LayerTwinsDamage>(ranks), Push::onTop);
}

void openTwinsEnd() {
    closePartyPopUps();
    Vey_TwinsManager& twins = *Vey_TwinsManager::getInstance();
    if (twins.getRewardArray().empty()) return openDragonTimeOut();
    auto reward = make<Vey_LayerTwinsReward>(Vey_LayerTwinsReward::afterWar);
    reward->setData(twins.getRewardArray());
    showInSlot(reward);
}
