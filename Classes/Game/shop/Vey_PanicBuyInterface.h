// The entrance of the panic buy, whose button and window sit inside the activity hub.
#pragma once

#include "Game/player/Vey_CommandActivaty.h"
#include "Game/player/view/entries/Vey_NodeSubActivatyEntry.h"

class Vey_NodePanicBuyInterface : public Vey_CommandActivaty {
public:
    Vey_NodePanicBuyInterface() : Vey_CommandActivaty(FunctionType::panicBuy) {}

    /// While a sale is running. It also asks the server, for the next time.
    bool allowShow() override;
    Ref<Zan_LayerWindow> createEntryDialog() override;
    Ref<Zan_LayerWindow> createFunctionDialog() override;
};

class Vey_PanicBuyEntry : public Vey_NodeSubActivatyEntry {
public:
    Vey_PanicBuyEntry() : Vey_NodeSubActivatyEntry(FunctionType::panicBuy) {}

    void onEntranceClicked() override;
};
