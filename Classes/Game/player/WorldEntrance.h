// The entrance of the world hub, a page like the home page.
#pragma once

#include "Game/player/CCFunctionInterface.h"

class Vey_FunctionBigWorldInterface : public NSGameFunction::CCFunctionInterface {
public:
    Vey_FunctionBigWorldInterface() : CCFunctionInterface(FunctionType::worldHub) {}

    Ref<Zan_LayerWindow> createEntryDialog() override;
    Ref<Zan_LayerWindow> createFunctionDialog() override;
    /// The hub is a page, like the home page.
    void onEntryClicked(Node* sender) override;
};
