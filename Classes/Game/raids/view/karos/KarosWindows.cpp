/*
 * Opens the Karos map, rob window and war report by replacing the main scene's sub-layer, so each
 * takes the place of the one before. A window gets its data before it is shown.
 */
#include "Game/raids/view/karos/KarosWindows.h"

#include "Game/player/CCFunctionInterface.h"
#include "Game/raids/data/Vey_KarosManager.h"
#include "Game/raids/view/chat/RaidTeamChat.h"
#include "Game/raids/view/karos/Vey_LayerKarosMain.h"
#include "Game/raids/view/karos/Vey_LayerKarosRab.h"
#include "Game/ui/view/MainSceneLayer.h"

namespace {

using NSGameFunction::CCFunctionInterface;

}  // namespace

void showKarosMap() {
    CCFunctionInterface::replaceMainSceneSubLayer(make<Vey_LayerKarosMain>());
}

void showKarosRobWindow(int8_t mineID) {
    Vey_Carlos_Mine* mine = Vey_KarosManager::getInstance()->getMineBy(mineID);
    // An unknown mine, or no running main scene, leaves the present window in place.
    if (!mine || !MainSceneLayer::running()) return;
    auto rob = make<Vey_LayerKarosRab>();
    rob->setMine(mineID);
    CCFunctionInterface::replaceMainSceneSubLayer(rob);
}

void showKarosWarReport(const std::vector<Vey_Carlos_Rank_Dtl>& ranks) {
    auto chat = make<Vey_LayerKarosChat>(CampChatPage::report);
    chat->setReportArray(ranks);
    chat->setType(CampChatType::warOver);
    CCFunctionInterface::replaceMainSceneSubLayer(chat);
}
