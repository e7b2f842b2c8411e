#include "Game/growth/Vey_EnchantInterface.h"

#include "Game/player/data/Vey_FunctionConfigure.h"
#include "Game/player/view/entries/TownEntries.h"
#include "Game/ui/notYetAvailable.h"
#include "Game/ui/view/Zan_LayerWindow.h"

Ref<Zan_LayerWindow> Vey_EnchantInterface::createEntryDialog() {
    return make<Vey_EnchantEntry>();
}

Ref<Zan_LayerWindow> Vey_EnchantInterface::createFunctionDialog() {
    notYetAvailable("Vey_EnchantMain");
    return nullptr;
}

void Vey_EnchantInterface::onEntryClicked(Node*) {
    if (passFunctionLevelGate(getFunctionType(), "角色等级达到%d级时开启附魔")) openFunctionDialog();
}
