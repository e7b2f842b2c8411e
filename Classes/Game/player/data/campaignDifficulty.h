// What a feature that leads the player into the campaign sets first. The campaign defines it.
#pragma once

/// Has the campaign's island map show its easy chapters when it next opens; nothing while the campaign is not
/// there.
void showEasyCampaignNext();
