// The entrance of the activity hub, and those of three activities whose button and window sit inside the hub.
#pragma once

#include "Game/player/Vey_CommandActivaty.h"

class Vey_RecoveryEnergyInterface : public Vey_CommandActivaty {
public:
    Vey_RecoveryEnergyInterface() : Vey_CommandActivaty(FunctionType::energyRecovery) {}

    Ref<Zan_LayerWindow> createEntryDialog() override;
    Ref<Zan_LayerWindow> createFunctionDialog() override;
};

class Vey_ChangeCoinInterface : public Vey_CommandActivaty {
public:
    Vey_ChangeCoinInterface() : Vey_CommandActivaty(FunctionType::coinExchange) {}

    Ref<Zan_LayerWindow> createEntryDialog() override;
    Ref<Zan_LayerWindow> createFunctionDialog() override;
};

class Vey_DemonTreasureInterface : public Vey_CommandActivaty {
public:
    Vey_DemonTreasureInterface() : Vey_CommandActivaty(FunctionType::kingTreasure) {}

    /// Until the event ends. It also asks the server, for the next time.
    bool allowShow() override;
    Ref<Zan_LayerWindow> createEntryDialog() override;
    Ref<Zan_LayerWindow> createFunctionDialog() override;
};
