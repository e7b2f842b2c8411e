/*
 * Supplies the home page and its button; the manager's openPage builds the page through
 * createFunctionDialog.
 */
#include "Game/player/Vey_CommandHome.h"

#include "Game/player/view/Vey_LayerHome.h"
#include "Game/player/view/entries/CommandEntries.h"

Ref<Zan_LayerWindow> Vey_CommandHome::createEntryDialog() {
    return make<Vey_NodeHomeEntry>();
}

Ref<Zan_LayerWindow> Vey_CommandHome::createFunctionDialog() {
    return make<Vey_LayerHome>();
}
