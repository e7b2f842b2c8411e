/*
 * Switches the campaign entrance to the easy chapters, or does nothing when there is no entrance.
 */
#include "Game/player/data/campaignDifficulty.h"

#include "Game/player/Vey_FunctionManager.h"
#include "Game/pve/data/Vey_AbsolvedInterface.h"

void showEasyCampaignNext() {
    if (auto* campaign = findEntrance<Vey_AbsolvedInterface>()) campaign->setCurrentType(ChapterType::easy);
}
