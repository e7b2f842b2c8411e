// The entrance of the achievements. It keeps nothing: the tasks' entrance holds their states.
#pragma once

#include "Game/player/CCFunctionInterface.h"

class Vey_AchievementInterface : public NSGameFunction::CCFunctionInterface {
public:
    Vey_AchievementInterface() : CCFunctionInterface(FunctionType::achievements) {}

    Ref<Zan_LayerWindow> createEntryDialog() override;
    /// Null while the tasks' entrance is missing.
    Ref<Zan_LayerWindow> createFunctionDialog() override;
};
