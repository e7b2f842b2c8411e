/*
 * Loads the frame and plays its opening. The first window given to pushFunctionLayer is pushed on
 * top; a later one is swapped in by the window already there.
 */
#include "Game/pve/view/Zan_LayerMainCampaign.h"

#include "Game/ui/RunningScene.h"
#include "engine/layout/Timelines.h"

Zan_LayerMainCampaign::Zan_LayerMainCampaign(int campaignType) : campaignType_(campaignType) {
    showRoleInfoPanel_ = true;
    setTag(Tag::campaign);
    loadLayout("ccbfiles/gui_main_adventure.ccbi");
    timelines()->play("open");
}

void Zan_LayerMainCampaign::pushFunctionLayer(Ref<Zan_LayerWindow> window) {
    if (Zan_LayerWindow* current = getSubLayer()) return current->replaceLayer(window, BackStack::drop);
    pushLayer(window, Push::onTop);
}
