/*
 * Makes the world hub's entry and page as new layers, and answers a click on the entry by
 * replacing the main scene's layer with the page.
 */
#include "Game/player/WorldEntrance.h"

#include "Game/player/view/Vey_LayerWorld.h"
#include "Game/player/view/entries/CommandEntries.h"

Ref<Zan_LayerWindow> Vey_FunctionBigWorldInterface::createEntryDialog() {
    return make<Vey_NodeBigWorldEntry>();
}

Ref<Zan_LayerWindow> Vey_FunctionBigWorldInterface::createFunctionDialog() {
    return make<Vey_LayerWorld>();
}

void Vey_FunctionBigWorldInterface::onEntryClicked(Node* /*sender*/) {
    replaceMainSceneLayer(createFunctionDialog());
}
