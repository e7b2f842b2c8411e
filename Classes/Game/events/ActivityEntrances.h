// The entrance of the activity hub, and those of three activities whose button and window sit inside the hub.
#pragma once

#include "Game/player/CCFunctionInterface.h"

/// Also the base of the activities' entrances.
class Vey_CommandActivaty : public NSGameFunction::CCFunctionInterface {
public:
    explicit Vey_CommandActivaty(int type = FunctionType::activityHub) : CCFunctionInterface(type) {}

    Ref<Zan_LayerWindow> createEntryDialog() override;
    /// The hub; for an activity, its page, which the hub shows.
    Ref<Zan_LayerWindow> createFunctionDialog() override;
    /// Opens the hub, showing the activity's page.
    void onEntryClicked(Node* sender) override;
};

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
