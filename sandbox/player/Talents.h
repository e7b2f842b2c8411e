// What the trainer's talents give the line-up.
#pragma once

#include <map>

#include "sandbox/Player.h"

namespace sandbox {

/// By attribute type, what each monster of the line-up has of the talents whose study is complete, as
/// their levels say ("全队攻击+1000"): attack and life whole, life steal in hundredths of a per cent, the
/// others in points. The talents that only act in fights give nothing here.
std::map<int, int> talentGains(Player& player);

}  // namespace sandbox
