/*
 * Switches between the Twins raid's screens. The map, a boss's fight and the end box each replace
 * the main scene's sub-layer, while the ranking is pushed over its host, which stays beneath.
 */
#include "Game/raids/view/twins/TwinsWindows.h"

#include "Game/player/CCFunctionInterface.h"
#include "Game/raids/data/Vey_TwinsManager.h"
#include "Game/raids/view/dragon/DragonWindows.h"
#include "Game/raids/view/twins/Vey_LayerTwinsDamage.h"
#include "Game/raids/view/twins/Vey_LayerTwinsFight.h"
#include "Game/raids/view/twins/Vey_LayerTwinsMain.h"

namespace {

using NSGameFunction::CCFunctionInterface;

}  // namespace

void showTwinsMap() {
    CCFunctionInterface::replaceMainSceneSubLayer(make<Vey_LayerTwinsMain>());
}

void openTwinsFight(int bossID) {
    CCFunctionInterface::replaceMainSceneSubLayer(make<Vey_LayerTwinsFight>(bossID));
}

// The ranking window takes its own copy of the rows, so the caller's vector may go once this
// returns.
void openTwinsDamage(Zan_LayerWindow& host, const std::vector<Vey_Twins_Rank_Del>& ranks) {
    host.pushLayer(make<Vey_LayerTwinsDamage>(ranks), Push::onTop);
}

void openTwinsEnd() {
    closePartyPopUps();
    Vey_TwinsManager& twins = *Vey_TwinsManager::getInstance();
    // An empty reward array is what marks a war that was not won.
    if (twins.getRewardArray().empty()) return openDragonTimeOut();
    auto reward = make<Vey_LayerTwinsReward>(Vey_LayerTwinsReward::afterWar);
    reward->setData(twins.getRewardArray());
    CCFunctionInterface::replaceMainSceneSubLayer(reward);
}
