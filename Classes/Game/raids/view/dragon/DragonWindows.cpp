/*
 * Builds the raid's windows and puts each in its place, so that one window can open another
 * without knowing how it is made or filled. A full window replaces the main scene's sublayer, and
 * with it the window that asked, while the damage ranking and the player report are attached to
 * their host and leave it standing.
 */
#include "Game/raids/view/dragon/DragonWindows.h"

#include "Game/player/CCFunctionInterface.h"
#include "Game/raids/data/RaidWindows.h"
#include "Game/raids/data/Vey_DragonManager.h"
#include "Game/raids/view/chat/RaidTeamChat.h"
#include "Game/raids/view/dragon/Vey_LayerDragonDamage.h"
#include "Game/raids/view/dragon/Vey_LayerDragonFight.h"
#include "Game/raids/view/dragon/Vey_LayerDragonMain.h"
#include "Game/raids/view/dragon/Vey_LayerDragonPlayerReport.h"
#include "Game/ui/RunningScene.h"
#include "Game/ui/view/MainSceneLayer.h"
#include "engine/scene/Director.h"

namespace {

using NSGameFunction::CCFunctionInterface;

/// The restriction that gates the raid, by which its windows know it.
constexpr int dragonRestriction = 704;

}  // namespace

void showDragonMap() {
    if (MainSceneLayer::running()) CCFunctionInterface::replaceMainSceneSubLayer(make<Vey_LayerDragonMain>());
}

void openDragonFight(int islandID) {
    CCFunctionInterface::replaceMainSceneSubLayer(make<Vey_LayerDragonFight>(islandID));
}

void openDragonChat() {
    CCFunctionInterface::replaceMainSceneSubLayer(make<Vey_LayerDragonChat>());
}

void openDragonReward(DragonRewardMode mode) {
    auto reward = make<Vey_LayerDragonReward>(mode);
    // The window copies the boxes here, so the manager must have them by now; boxes that reach the
    // manager later do not show.
    reward->setData(Vey_DragonManager::getInstance()->getRewardArray());
    CCFunctionInterface::replaceMainSceneSubLayer(reward);
}

void openDragonTimeOut() {
    showRaidTimeOut();
}

void openDragonDamage(Zan_LayerWindow& host) {
    host.pushLayer(make<Vey_LayerDragonDamage>(dragonRestriction), Push::onTop);
}

void openDragonPlayerReport(Zan_LayerWindow& host, const std::vector<Vey_Carlos_Fairy>& monsters) {
    auto report = make<Vey_LayerDragonPlayerReport>(Vey_LayerDragonPlayerReport::dragon);
    report->setGerArrayAddReport(monsters);
    host.addChild(report);
}

void closePartyPopUps() {
    // Both pop-ups are children of the scene and not of the slot, so replacing the sublayer would
    // leave them on the screen.
    if (Scene* scene = engine::runningScene()) {
        scene->removeChildByTag(Tag::partyWindow);
        scene->removeChildByTag(Tag::invitation);
    }
}
