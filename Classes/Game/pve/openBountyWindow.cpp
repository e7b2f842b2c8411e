/*
 * Builds the bounty window and makes it the main scene's sub-layer.
 */
#include "Game/pve/openBountyWindow.h"

#include "Game/player/CCFunctionInterface.h"
#include "Game/pve/view/bounty/Vey_LayerBounty.h"

void openBountyWindow() {
    NSGameFunction::CCFunctionInterface::replaceMainSceneSubLayer(make<Vey_LayerBounty>());
}
