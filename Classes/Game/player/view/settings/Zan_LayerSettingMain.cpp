/*
 * Builds the settings list from the row makers that settingRowsFor picks for the stored server
 * settings, and marks it for rebuilding on each entry. A gift code goes out through
 * cs_gift_request, and its answer comes back to sc_gift_request, which opens the rewards or shows
 * the failure. lastGiftCode_ links the two, so that a failure text can name the code.
 */
#include "Game/player/view/settings/Zan_LayerSettingMain.h"

#include "Game/player/data/RoleMessages.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/player/data/showRewards.h"
#include "Game/player/view/settings/SettingRows.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/view/MainSceneLayer.h"

Zan_LayerSettingMain::Zan_LayerSettingMain() {
    loadLayout("ccbfiles/gui_main_setting.ccbi");
    listen(&Zan_LayerSettingMain::sc_gift_request);
    // The answer to a row's switch, which the row that asked may not live to hear.
    onArrival({RolePushSettingResult::id}, [] { Zan_Message::removeALLMessage(); });
}

void Zan_LayerSettingMain::bind(LayoutBinder& layout) {
    layout.member("panel", panel_);
    layout.button("onSoldClick", &Zan_LayerSettingMain::onSoldClick);
}

void Zan_LayerSettingMain::onEnter() {
    Zan_LayerWindow::onEnter();
    dirty();
}

void Zan_LayerSettingMain::onResetWnd() {
    rows_.show(panel_, settingRowsFor(Zan_RoleData::getInstance()->getSettings()),
               [](SettingRowMaker makeRow) { return makeRow(); });
}

void Zan_LayerSettingMain::onSoldClick() {
    // As the main scene's feature window it has taken the page's place, and nothing lies beneath it.
    if (auto* mainScene = dynamic_cast<MainSceneLayer*>(getParent())) return mainScene->goLayerHome();
    popLayer(Reset::yes);
}

void Zan_LayerSettingMain::cs_gift_request(const std::string& code) {
    // An empty code stops here: no wait appears, nothing is sent and lastGiftCode_ keeps its
    // earlier value.
    if (code.empty()) return Zan_Message::showMessage("输入为空");
    Zan_Message::showWait();
    send(GiftRequest{code});
    lastGiftCode_ = code;
}

void Zan_LayerSettingMain::sc_gift_request(const GiftRequestResult& reply) {
    Zan_Message::removeALLMessage();
    if (reply.result == GiftRequestResult::granted)
        return pushLayer(rewardsWindow(reply.reward.convert2TemplateValueArray()), Push::onTop);
    // Only this failure gets the code appended to its text; the others stand alone.
    const bool namesCode = reply.result == GiftRequestResult::alreadyReceived;
    Zan_Message::showMessage(resultText(giftRequestFailures, reply.result) +
                             (namesCode ? lastGiftCode_ : ""));
}
