// The entrance of recharging: the shop window at its recharge page, and a button that is marked while an
// offer's one-time extra is still to be had.
#pragma once

#include "Game/player/CCFunctionInterface.h"
#include "Game/player/view/entries/Vey_NodeHoverEntry.h"

class Vey_ChargeInterface : public NSGameFunction::CCFunctionInterface {
public:
    Vey_ChargeInterface() : CCFunctionInterface(FunctionType::recharge) {}

    Ref<Zan_LayerWindow> createEntryDialog() override;
    Ref<Zan_LayerWindow> createFunctionDialog() override;

    /// Asks which offers have been bought.
    static void cs_activity_get_payExt_info();
};

class Vey_ChargeEntry : public Vey_NodeHoverEntry {
public:
    Vey_ChargeEntry();

private:
    bool hasNews() const override;
};
