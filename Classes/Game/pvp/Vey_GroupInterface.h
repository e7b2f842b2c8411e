// The entrance of the party. A tap asks for the party's state, whose reply lays the party window over the
// running scene.
#pragma once

#include "Game/player/CCFunctionInterface.h"

class Vey_GroupInterface : public NSGameFunction::CCFunctionInterface {
public:
    Vey_GroupInterface() : CCFunctionInterface(FunctionType::party) {}

    Ref<Zan_LayerWindow> createEntryDialog() override;
    Ref<Zan_LayerWindow> createFunctionDialog() override;
    void onEntryClicked(Node* sender) override;
};
