// For the bounty manager and the home page, which include no window of the bounties.
#pragma once

void openBountyWindow();
