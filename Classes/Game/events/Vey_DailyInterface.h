// The entrance of the daily sign-in.
#pragma once

#include "Game/player/CCFunctionInterface.h"

// Ties the sign-in's button and window to the daily rewards' function type, and holds no state
// itself.
class Vey_DailyInterface : public NSGameFunction::CCFunctionInterface {
public:
    Vey_DailyInterface() : CCFunctionInterface(FunctionType::dailyRewards) {}

    Ref<Zan_LayerWindow> createEntryDialog() override;
    Ref<Zan_LayerWindow> createFunctionDialog() override;
};
