// The entrance of the adventure.
#pragma once

#include "Game/player/CCFunctionInterface.h"
#include "Game/ui/view/Zan_LayerWindow.h"

class Vey_AdventureEntry : public NSGameFunction::CCFunctionInterface {
public:
    Vey_AdventureEntry() : CCFunctionInterface(FunctionType::adventure) {}

    Ref<Zan_LayerWindow> createEntryDialog() override;
    Ref<Zan_LayerWindow> createFunctionDialog() override;
    /// The window opens inside the campaign's frame. Completes no step of the guide.
    void onEntryClicked(Node* sender) override;
};
