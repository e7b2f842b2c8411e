// The entrance of the turn table, which the activity hub lists until the event ends.
#pragma once

#include "Game/player/CCFunctionInterface.h"

class Vey_TurnTableInterface : public NSGameFunction::CCFunctionInterface {
public:
    Vey_TurnTableInterface() : CCFunctionInterface(FunctionType::turnTable) {}

    bool allowShow() override;
    Ref<Zan_LayerWindow> createEntryDialog() override;
    Ref<Zan_LayerWindow> createFunctionDialog() override;
};
