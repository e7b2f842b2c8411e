// The entrances of the bosses Hu Lao and Nan Man, and of the Hua Rong run.
#pragma once

#include "Game/player/CCFunctionInterface.h"
#include "Game/ui/PendingRequest.h"

class Vey_ResearchInstituteInterface : public NSGameFunction::CCFunctionInterface {
public:
    Vey_ResearchInstituteInterface() : CCFunctionInterface(FunctionType::nanMan) {}

    Ref<Zan_LayerWindow> createEntryDialog() override;
    Ref<Zan_LayerWindow> createFunctionDialog() override;
    /// Completes no step of the guide.
    void onEntryClicked(Node* sender) override;
};

class Vey_AbssyInterface : public NSGameFunction::CCFunctionInterface {
public:
    Vey_AbssyInterface() : CCFunctionInterface(FunctionType::huaRong) {}

    Ref<Zan_LayerWindow> createEntryDialog() override;
    /// The choice of the difficulty.
    Ref<Zan_LayerWindow> createFunctionDialog() override;
    /// Asks the server first, and goes straight to the stage screen of a run that is under way. Either opens
    /// only while the player waits for it.
    void onEntryClicked(Node* sender) override;

private:
    void onInfo();

    PendingRequest opening_;
};

class Vey_LLTowerInterface : public NSGameFunction::CCFunctionInterface {
public:
    Vey_LLTowerInterface() : CCFunctionInterface(FunctionType::huLao) {}

    Ref<Zan_LayerWindow> createEntryDialog() override;
    Ref<Zan_LayerWindow> createFunctionDialog() override;
    /// Completes no step of the guide.
    void onEntryClicked(Node* sender) override;
};
