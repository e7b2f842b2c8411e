#include "Game/events/Vey_DailyInterface.h"

#include "Game/player/view/entries/TownEntries.h"
#include "Game/ui/notYetAvailable.h"
#include "Game/ui/view/Zan_LayerWindow.h"

Ref<Zan_LayerWindow> Vey_DailyInterface::createEntryDialog() {
    return make<Vey_DailyEntry>();
}

Ref<Zan_LayerWindow> Vey_DailyInterface::createFunctionDialog() {
    notYetAvailable("Vey_DailyRewardMainLayer");
    return nullptr;
}
