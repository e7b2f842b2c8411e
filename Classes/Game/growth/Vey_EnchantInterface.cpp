#include "Game/growth/Vey_EnchantInterface.h"

#include "Game/growth/view/enchant/Vey_EnchantMain.h"
#include "Game/player/data/Vey_FunctionConfigure.h"
#include "Game/player/view/entries/TownEntries.h"

Ref<Zan_LayerWindow> Vey_EnchantInterface::createEntryDialog() {
    return make<Vey_EnchantEntry>();
}

Ref<Zan_LayerWindow> Vey_EnchantInterface::createFunctionDialog() {
    return make<Vey_EnchantMain>();
}

void Vey_EnchantInterface::onEntryClicked(Node*) {
    if (passFunctionLevelGate(getFunctionType(), "角色等级达到%d级时开启附魔")) openFunctionDialog();
}
