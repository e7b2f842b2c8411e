// What the openers of every window share: the veteran's first monster and the ways a window comes on screen.
#pragma once

#include <vector>

#include "Game/monsters/data/GerData.h"
#include "Game/ui/view/Zan_LayerWindow.h"
#include "bench/EveryWindow.h"

namespace bench {

const GerData& monster();

/// As a window opens another over itself.
void over(const Ref<Zan_LayerWindow>& window);
/// As the battle scene adds its result window, or a manager its pop-up.
void onScene(const Ref<Node>& node);
/// As the command bar swaps the main scene's feature window.
void mainSceneShows(const Ref<Zan_LayerWindow>& window);

/// The monsters', items', growth and trainer windows.
std::vector<WindowOpener> collectionWindows();
/// The activities', the tasks' and the daily rewards' windows.
std::vector<WindowOpener> eventWindows();
/// The homeland's windows.
std::vector<WindowOpener> homelandWindows();
/// The raids' airport, sign-ups, ready dialogs, cartoons and team chats.
std::vector<WindowOpener> raidWindows();
/// The union's hall, members, rankings, log and worship.
std::vector<WindowOpener> unionWindows();
/// The union's technologies, donors, shop, chapters and war.
std::vector<WindowOpener> unionFeatureWindows();
/// The king race's windows.
std::vector<WindowOpener> raceWindows();
/// The world king's sign-up, battlefield, guess and bought fights.
std::vector<WindowOpener> worldKingWindows();
/// The campaign's and the events' windows, rewards and boxes, fights and their ends.
std::vector<WindowOpener> playWindows();

}  // namespace bench
