// The entrance of the airport, from which the player goes to the four raids.
#pragma once

#include "Game/player/CCFunctionInterface.h"

class Vey_FlyInterface : public NSGameFunction::CCFunctionInterface {
public:
    Vey_FlyInterface() : CCFunctionInterface(FunctionType::airport) {}

    Ref<Zan_LayerWindow> createEntryDialog() override;
    Ref<Zan_LayerWindow> createFunctionDialog() override;
};
