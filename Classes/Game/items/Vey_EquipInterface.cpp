/*
 * Makes a new entry node or a new equipment list window at each call, and keeps neither.
 */
#include "Game/items/Vey_EquipInterface.h"

#include "Game/items/view/bag/Zan_LayerListEquip.h"
#include "Game/player/view/entries/TownEntries.h"

Ref<Zan_LayerWindow> Vey_EquipInterface::createEntryDialog() {
    return make<Vey_NodeEquipEntry>();
}

Ref<Zan_LayerWindow> Vey_EquipInterface::createFunctionDialog() {
    return make<Zan_LayerListEquip>();
}
