// The entrance of the turn table, which the activity hub lists until the event ends.
#pragma once

#include "Game/events/ActivityEntrances.h"

class Vey_TurnTableInterface : public Vey_CommandActivaty {
public:
    Vey_TurnTableInterface() : Vey_CommandActivaty(FunctionType::turnTable) {}

    bool allowShow() override;
    Ref<Zan_LayerWindow> createEntryDialog() override;
    Ref<Zan_LayerWindow> createFunctionDialog() override;
};
