// What windows ask of the app around the game.
#pragma once

#include <string>

namespace NSGameHelper {

/// The channel that the app came from.
int getSrcType();
/// The Java side answers later, through NSDataExchange.
void RequestCityName();
/// The player's name and city: 云雀[中国].
std::string getRoleNameWithLocation(std::string_view roleName);
void playVideo();
/// Where the intro video leads.
void GotoCreateRole();

}  // namespace NSGameHelper
