/*
 * Creates the windows for two entrances, the line-up and the monster list: an entry dialog and a
 * function dialog for each. The line-up also handles its own click.
 */
#include "Game/monsters/MonsterEntrances.h"

#include "Game/monsters/view/lineup/Zan_LayerGerCommand.h"
#include "Game/monsters/view/list/Zan_NodeGerList.h"
#include "Game/player/data/Vey_FunctionConfigure.h"
#include "Game/player/view/entries/CommandEntries.h"
#include "Game/player/view/entries/TownEntries.h"
#include "Game/ui/Tutorial.h"

Ref<Zan_LayerWindow> Vey_CommandFormation::createEntryDialog() {
    return make<Vey_NodeFormationEntry>();
}

Ref<Zan_LayerWindow> Vey_CommandFormation::createFunctionDialog() {
    return make<Zan_LayerGerCommand>(Zan_LayerGerCommand::equipmentPage);
}

void Vey_CommandFormation::onEntryClicked(Node* /*sender*/) {
    completeOpenTutorialStep();
    // The level gate is consulted only when openFunctionDialog returns false; a dialog that opens
    // never reaches it.
    if (!openFunctionDialog()) passFunctionLevelGate(getFunctionType());
}

Ref<Zan_LayerWindow> Vey_SpriteRoomInterface::createEntryDialog() {
    return make<Vey_NodeSpriteRoomEntry>();
}

Ref<Zan_LayerWindow> Vey_SpriteRoomInterface::createFunctionDialog() {
    return Zan_NodeGerList::create(GerRowType::growth);
}
