// The entrance of the VIP gift packs, and its button, which counts the packs that the player may buy.
#pragma once

#include "Game/player/CCFunctionInterface.h"
#include "Game/player/view/entries/Vey_NodeHoverEntry.h"

class Vey_VipPackInterface : public NSGameFunction::CCFunctionInterface {
public:
    Vey_VipPackInterface() : CCFunctionInterface(FunctionType::vipPacks) {}

    Ref<Zan_LayerWindow> createEntryDialog() override;
    Ref<Zan_LayerWindow> createFunctionDialog() override;
};

class Vey_VipPackEntry : public Vey_NodeHoverEntry {
public:
    Vey_VipPackEntry();

    /// The packs whose VIP level the player has and whose limit is not reached; unlimited ones never count.
    static int packsToBuy();

private:
    int getCount() const override { return packsToBuy(); }
};
