// The entrance of resolving.
#pragma once

#include "Game/player/CCFunctionInterface.h"

class Vey_ResolveInterface : public NSGameFunction::CCFunctionInterface {
public:
    Vey_ResolveInterface() : CCFunctionInterface(FunctionType::resolve) {}

    Ref<Zan_LayerWindow> createEntryDialog() override;
    Ref<Zan_LayerWindow> createFunctionDialog() override;
    void onEntryClicked(Node* sender) override;
};
