// What the trainer's talents and skins give the line-up.
#pragma once

#include <map>
#include <optional>
#include <string_view>

#include "sandbox/Player.h"

namespace sandbox {

/// By attribute type, what each monster of the line-up has of the talents whose study is complete, as
/// their levels say ("全队攻击+1000"): attack and life whole, life steal in hundredths of a per cent, the
/// others in points. The talents that only act in fights give nothing here.
std::map<int, int> talentGains(Player& player);
/// The same for the hidden attributes that the skins' activated stages have unlocked.
std::map<int, int> skinGains(Player& player);
/// The skin that the trainer wears; 0 for none.
int32_t wornSkin(Player& player);

/// The attribute type that a description such as "全队生命+600" names after "全队", and its figure, whole
/// or in hundredths of a per cent for one that ends in "%". Nothing for any other description.
std::optional<std::pair<int, int>> teamGainOf(std::string_view description);

}  // namespace sandbox
