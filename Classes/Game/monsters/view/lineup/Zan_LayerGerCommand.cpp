/*
 * Keeps one page, the team or the equipment, as its sublayer. The constructor and the tab handlers
 * all end in showPage, which records the page and puts its window in place.
 */
#include "Game/monsters/view/lineup/Zan_LayerGerCommand.h"

#include "Common/text/Format.h"
#include "Game/monsters/view/equipment/Zan_LayerGerEquipment.h"
#include "Game/monsters/view/lineup/Zan_LayerGerTeam.h"
#include "Game/player/data/Vey_RoleSkinData.h"

Zan_LayerGerCommand::Zan_LayerGerCommand(int page) {
    // It comes before the page is opened, because enterGerEquip reads this value: a window that
    // starts on the equipment page passes 0 to it.
    Zan_TeamData::getInstance()->setNowGer(0);
    if (page == teamPage) {
        enterTeamPage();
    } else if (page == equipmentPage) {
        enterGerEquip();
    } else {
        logInfo("{}", format("init unkown sublayer type:%d", page));
    }
}

void Zan_LayerGerCommand::enterTeamPage() {
    showPage(teamPage, make<Zan_LayerGerTeam>());
}

void Zan_LayerGerCommand::enterGerEquip() {
    Vey_RoleSkinData::getInstance()->cs_skin_info();
    showPage(equipmentPage, make<Zan_LayerGerEquipment>(Zan_TeamData::getInstance()->getNowGer()));
}

void Zan_LayerGerCommand::onTeamClicked() {
    logInfo("onChangeTeamClick");
    if (page_ != teamPage) enterTeamPage();
}

void Zan_LayerGerCommand::onGerEquipClicked() {
    logInfo("onGerEquipClicked");
    if (page_ != equipmentPage) enterGerEquip();
}

void Zan_LayerGerCommand::showPage(int page, Ref<Zan_LayerWindow> window) {
    page_ = page;
    // From the second page on, the new window replaces the old one, so pages do not pile up.
    if (Zan_LayerWindow* current = getSubLayer()) return current->replaceLayer(window, BackStack::drop);
    pushLayer(window, Push::onTop);
}
