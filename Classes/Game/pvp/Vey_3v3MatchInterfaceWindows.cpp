/*
 * Builds the entry and main windows of the 3v3 match; a tap opens the main one and logs a line if
 * that fails.
 */
#include "Game/pvp/data/Vey_3v3MatchInterface.h"
#include "Game/pvp/view/PvpBanners.h"
#include "Game/pvp/view/match3v3/Vey_3v3MatchMain.h"
#include "Game/ui/view/Zan_LayerWindow.h"

Ref<Zan_LayerWindow> Vey_3v3MatchInterface::createEntryDialog() {
    return make<Vey_Node3v3Entry>();
}

Ref<Zan_LayerWindow> Vey_3v3MatchInterface::createFunctionDialog() {
    auto window = make<Vey_3v3MatchMain>();
    // Goes out with each window built here, whoever asked for it.
    cs_team_pk_info();
    return window;
}

void Vey_3v3MatchInterface::onEntryClicked(Node* /*sender*/) {
    if (!openFunctionDialog()) logInfo("enter main window error");
}
