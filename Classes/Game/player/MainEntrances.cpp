/*
 * Ties four entrances to their buttons and main windows; login, level-up and closing stay with the
 * base class. Two of them leave the base class's path for a tap: the line-up opens before any
 * level is asked, and the world hub takes the main layer instead of the sub-layer.
 */
#include "Game/player/MainEntrances.h"

#include "Game/items/view/bag/Zan_LayerListEquip.h"
#include "Game/monsters/view/lineup/Zan_LayerGerCommand.h"
#include "Game/monsters/view/list/Zan_NodeGerList.h"
#include "Game/player/view/Vey_LayerWorld.h"
#include "Game/player/view/entries/CommandEntries.h"
#include "Game/player/view/entries/TownEntries.h"

Ref<Zan_LayerWindow> Vey_CommandFormation::createEntryDialog() {
    return make<Vey_NodeFormationEntry>();
}

Ref<Zan_LayerWindow> Vey_CommandFormation::createFunctionDialog() {
    return make<Zan_LayerGerCommand>(Zan_LayerGerCommand::equipmentPage);
}

void Vey_CommandFormation::onEntryClicked(Node* /*sender*/) {
    completeOpenTutorialStep();
    // The gate is called just when the window could not be put in, and its answer is dropped.
    if (!openFunctionDialog()) passFunctionLevelGate(getFunctionType());
}

Ref<Zan_LayerWindow> Vey_SpriteRoomInterface::createEntryDialog() {
    return make<Vey_NodeSpriteRoomEntry>();
}

Ref<Zan_LayerWindow> Vey_SpriteRoomInterface::createFunctionDialog() {
    return Zan_NodeGerList::create(GerRowType::growth);
}

Ref<Zan_LayerWindow> Vey_EquipInterface::createEntryDialog() {
    return make<Vey_NodeEquipEntry>();
}

Ref<Zan_LayerWindow> Vey_EquipInterface::createFunctionDialog() {
    return make<Zan_LayerListEquip>();
}

Ref<Zan_LayerWindow> Vey_FunctionBigWorldInterface::createEntryDialog() {
    return make<Vey_NodeBigWorldEntry>();
}

Ref<Zan_LayerWindow> Vey_FunctionBigWorldInterface::createFunctionDialog() {
    return make<Vey_LayerWorld>();
}

void Vey_FunctionBigWorldInterface::onEntryClicked(Node* /*sender*/) {
    // goFunction does not come through here, since it opens this type as a full page with
    // openPage.
    replaceMainSceneLayer(createFunctionDialog());
}
