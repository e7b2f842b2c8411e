// The entrance of enchanting.
#pragma once

#include "Game/player/CCFunctionInterface.h"

class Vey_EnchantInterface : public NSGameFunction::CCFunctionInterface {
public:
    Vey_EnchantInterface() : CCFunctionInterface(FunctionType::enchant) {}

    Ref<Zan_LayerWindow> createEntryDialog() override;
    Ref<Zan_LayerWindow> createFunctionDialog() override;
    void onEntryClicked(Node* sender) override;
};
