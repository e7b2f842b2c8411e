// Process-wide values that pass between the game and the Java side.
#pragma once

#include <string>

namespace NSDataExchange {

/// True while a store payment is in progress. Render thread only.
inline bool g_bInCharge = false;

/// The city that the Java side last reported; empty before that. Any thread.
std::string getLocationName();
void setLocationName(std::string city);

}  // namespace NSDataExchange
