// The windows that the raids' managers open unasked. None opens unless the main scene runs.
#pragma once

#include "Game/raids/data/RaidRecords.h"

class RaidMapWindow;
class Zan_LayerWindow;
struct CarlosRankListReply;

bool canShowRaidWindows();

/// Where the player signs up for the raid's next war.
void showSignUpWindow(RaidKind raid);

/// The raid's map, in the main scene's sub-layer slot, when the player is at war in it.
void showRaidMap(RaidKind raid);
/// The raid's map, when it is the main scene's window now.
const RaidMapWindow* shownRaidMap(RaidKind raid);

/// The cartoon at the start of a war.
void showRaidOpening(RaidKind raid);

/// The dialog of the raid's match room. Open it only through this, so that the next room finds and closes it.
void showReadyDialog(RaidKind raid);
void closeReadyDialog(RaidKind raid);

/// The reward boxes of the raid's last war, over its sign-up window, with the tag that finds them again.
void pushRaidRewardBoxes(RaidKind raid, Zan_LayerWindow& signWindow, int tag);
/// The boxes of the war that has just been won, in the main scene's sub-layer slot.
void showRaidEndRewards(RaidKind raid);
/// The notice of a war that ended without a victory, in the main scene's sub-layer slot.
void showRaidTimeOut();
/// A Karos season's ranking, over the sign-up window.
void pushKarosRank(Zan_LayerWindow& signWindow, const CarlosRankListReply& reply);
/// The Karos rob window of the mine, in the main scene's sub-layer slot.
void showKarosRob(int8_t mineID);
