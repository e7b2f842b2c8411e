// The entrance of the equipment list.
#pragma once

#include "Game/player/CCFunctionInterface.h"

// Holds no state of its own: it passes its function type to the base and overrides both factories.
class Vey_EquipInterface : public NSGameFunction::CCFunctionInterface {
public:
    Vey_EquipInterface() : CCFunctionInterface(FunctionType::equipmentList) {}

    Ref<Zan_LayerWindow> createEntryDialog() override;
    Ref<Zan_LayerWindow> createFunctionDialog() override;
};
