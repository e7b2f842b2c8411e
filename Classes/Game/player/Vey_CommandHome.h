// The entrance of the home page.
#pragma once

#include "Game/player/CCFunctionInterface.h"

class Vey_CommandHome : public NSGameFunction::CCFunctionInterface {
public:
    Vey_CommandHome() : CCFunctionInterface(FunctionType::home) {}

    Ref<Zan_LayerWindow> createEntryDialog() override;
    Ref<Zan_LayerWindow> createFunctionDialog() override;
    // Hands the way home to the main scene, without the tutorial step and level gate of the base
    // handler.
    void onEntryClicked(Node*) override { goFunctionHome(); }
};
