/*
 * Builds the airport's two windows, handing each back only if it accepts this entrance as its data
 * source; otherwise the caller gets null.
 */
#include "Game/raids/Vey_FlyInterface.h"

#include "Game/raids/view/airport/Vey_FlyEntry.h"
#include "Game/raids/view/airport/Vey_FlyMain.h"

Ref<Zan_LayerWindow> Vey_FlyInterface::createEntryDialog() {
    auto entry = make<Vey_FlyEntry>();
    return entry->setDataSource(this) ? entry : nullptr;
}

Ref<Zan_LayerWindow> Vey_FlyInterface::createFunctionDialog() {
    auto window = make<Vey_FlyMain>();
    return window->setDataSource(this) ? window : nullptr;
}
