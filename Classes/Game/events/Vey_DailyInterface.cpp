#include "Game/events/Vey_DailyInterface.h"

#include "Game/ui/notYetAvailable.h"
#include "Game/ui/view/Zan_LayerWindow.h"

Ref<Zan_LayerWindow> Vey_DailyInterface::createEntryDialog() {
    quietly::notYetAvailable("Vey_DailyEntry");
    return nullptr;
}

Ref<Zan_LayerWindow> Vey_DailyInterface::createFunctionDialog() {
    notYetAvailable("Vey_DailyRewardMainLayer");
    return nullptr;
}
