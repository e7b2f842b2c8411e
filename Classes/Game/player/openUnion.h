// The ways into and out of the union screens, for the features that lead there. The union defines them;
// no window header is needed.
#pragma once

/// Asks for the player's union and opens its hall, or the list of unions to join for a player who has none.
/// The home page's union button, the chat's and the tasks' join buttons all come through here.
void openUnion();

/// Removes the union screens from the running scene, wherever they were left.
void closeUnionScreens();
