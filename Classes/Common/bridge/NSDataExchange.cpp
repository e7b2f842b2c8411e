/*
 * Guards the reported city with a mutex, as different threads may read and write it.
 */
#include "Common/bridge/NSDataExchange.h"

#include <mutex>

namespace NSDataExchange {
namespace {

std::mutex locationMutex;
std::string g_LocationName;

}  // namespace

std::string getLocationName() {
    // The copy is made under the lock, so a caller's string is untouched by later reports.
    const std::lock_guard lock(locationMutex);
    return g_LocationName;
}

void setLocationName(std::string city) {
    const std::lock_guard lock(locationMutex);
    g_LocationName = std::move(city);
}

}  // namespace NSDataExchange
