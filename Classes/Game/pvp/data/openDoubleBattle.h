// Where the double battle's data and its neighbours put its windows into the main scene.
#pragma once

/// The hub, in place of the main scene's page.
void openDoubleBattleHub();
/// The rank lists, on the friends' tab, in place of the hub.
void openDoubleBattleRankList();
