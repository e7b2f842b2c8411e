/*
 * Answers a request for any role's hub with a notice, then has unused resources removed.
 */
#include "Game/homeland/data/openHomeHub.h"

#include "Game/player/CCFunctionInterface.h"
#include "Game/ui/notYetAvailable.h"

void openHomeHub(uint32_t /*roleID*/) {
    notYetAvailable("Vey_LayerHomeMainStruct");
    NSGameFunction::CCFunctionInterface::removeUnusedResource();
}
