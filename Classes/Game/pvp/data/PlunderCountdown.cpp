/*
 * Works out from the time of day whether the plunder hours are running and how long until they end
 * or start. The result is a snapshot and does not count down by itself.
 */
#include "Game/pvp/data/PlunderCountdown.h"

#include "Common/text/Zan_TextMgr.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/ui/data/NSGameHelperText.h"
#include "Game/ui/data/ServerZone.h"
#include "engine/core/Clock.h"

PlunderCountdown PlunderCountdown::at(const std::tm& time, int startHour, int endHour) {
    const bool begun = time.tm_hour >= startHour;
    const bool notOver = time.tm_hour < endHour;
    // With hours 22 to 6, 23:00 is inside because it has begun, 03:00 because it is not over.
    const bool inside = startHour <= endHour ? begun && notOver : begun || notOver;
    const int hours = (inside ? endHour : startHour) - time.tm_hour;
    const int left = hours * secondsPerHour - time.tm_min * secondsPerMinute - time.tm_sec;
    // At 23:30 with an end at 6, left is -63000; a day more gives 23400, six and a half hours.
    return {inside, left > 0 ? left : left + secondsPerDay};
}

PlunderCountdown PlunderCountdown::now() {
    const Zan_RoleData* role = Zan_RoleData::getInstance();
    return at(engine::localTime(serverTime()), role->getPlunderStartHour(), role->getPlunderEndHour());
}

const std::string& PlunderCountdown::description() const {
    return getText(inside ? "20000519" : "20000520");
}

std::string PlunderCountdown::timeText() const {
    return NSGameHelper::formatTimeStringHMS_colon(secondsLeft);
}
