#include "Game/raids/view/karos/KarosWindows.h"

#include "Game/raids/data/Vey_KarosManager.h"
#include "Game/raids/view/chat/RaidTeamChat.h"
#include "Game/raids/view/karos/Vey_LayerKarosMain.h"
#include "Game/raids/view/karos/Vey_LayerKarosRab.h"
#include "Game/ui/view/MainSceneLayer.h"

namespace {

void showInSlot(const Ref<Zan_LayerWindow>& window) {
    if (MainSceneLayer* main = MainSceneLayer::running()) main->replaceSubLayer(window, true);
}

}  // namespace

void showKarosMap() {
    showInSlot(make<Vey_LayerKarosMain>());
}

void showKarosRobWindow(int8_t mineID) {
    Vey_Carlos_Mine* mine = Vey_KarosManager::getInstance()->getMineBy(mineID);
    if (!mine || !MainSceneLayer::running()) return;
    auto rob = make<Vey_LayerKarosRab>();
    rob->setMine(mineID);
    showInSlot(rob);
}

void showKarosWarReport(const std::vector<Vey_Carlos_Rank_Dtl>& ranks) {
    auto chat = make<Vey_LayerKarosChat>(CampChatPage::report);
    chat->setReportArray(ranks);
    chat->setType(CampChatType::warOver);
    showInSlot(chat);
}
