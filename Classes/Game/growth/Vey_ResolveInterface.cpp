#include "Game/growth/Vey_ResolveInterface.h"

#include "Common/text/Zan_TextMgr.h"
#include "Game/growth/view/resolve/Vey_LayerResolveMain.h"
#include "Game/player/data/Vey_FunctionConfigure.h"
#include "Game/player/view/entries/TownEntries.h"

Ref<Zan_LayerWindow> Vey_ResolveInterface::createEntryDialog() {
    return make<Vey_ResolveEntry>();
}

Ref<Zan_LayerWindow> Vey_ResolveInterface::createFunctionDialog() {
    return make<Vey_LayerResolveMain>();
}

void Vey_ResolveInterface::onEntryClicked(Node*) {
    completeOpenTutorialStep();
    if (passFunctionLevelGate(getFunctionType(), getText("30000024"))) openFunctionDialog();
}
