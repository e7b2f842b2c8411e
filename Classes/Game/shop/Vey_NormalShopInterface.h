// The entrance of the shop window. From the monster enhance window it opens on the points page.
#pragma once

#include "Game/player/CCFunctionInterface.h"

class Vey_NormalShopInterface : public NSGameFunction::CCFunctionInterface {
public:
    Vey_NormalShopInterface() : CCFunctionInterface(FunctionType::shop) {}

    Ref<Zan_LayerWindow> createEntryDialog() override;
    Ref<Zan_LayerWindow> createFunctionDialog() override;
    void onEntryClicked(Node* sender) override;
};
