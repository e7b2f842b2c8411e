// How the Dragon raid's windows open one another, each in its place: full windows in the main scene's slot,
// pop-ups over the window that asked.
#pragma once

#include <vector>

class Zan_LayerWindow;
struct Vey_Carlos_Fairy;

enum class DragonRewardMode {
    /// At the end of a victorious war; closing goes home.
    endOfWar = 0,
    /// From the sign-up window; closing goes back to it.
    fromSignUp = 1,
};

/// The map, when the main scene runs.
void showDragonMap();
void openDragonFight(int islandID);
void openDragonReward(DragonRewardMode mode);
void openDragonTimeOut();
void openDragonDamage(Zan_LayerWindow& host);
/// The report of the player last looked at.
void openDragonPlayerReport(Zan_LayerWindow& host, const std::vector<Vey_Carlos_Fairy>& monsters);
void openDragonChat();
/// The party's window and its invitation, which the end of a war closes.
void closePartyPopUps();
