/*
 * Plans the reminders that the device shows while the player is away. onPushMessage gathers the
 * facts once the game is initialized, and schedule turns them into delays in seconds, counted from
 * the server's time. The exploration reminder goes through Zan_NotificationManager, the others
 * straight to OCandCppHelper. The remaining functions convert between the server's zone, the
 * device's zone and UTC.
 */
#include "Game/login/data/Zan_PushMessageMananger.h"

#include "Common/GameApplication.h"
#include "Common/Lookup.h"
#include "Common/bridge/OCandCppHelper.h"
#include "Common/net/Messaging.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/player/data/Zan_NotificationManager.h"
#include "Game/ui/data/ServerZone.h"
#include "engine/core/Clock.h"

namespace {

struct Tip {
    const char* name;
    const char* textId;
};

// The hour and minute are on the clock of the server's zone.
struct DailyFight {
    Tip tip;
    int lowestLevel;
    int hour;
    int minute;
};

constexpr Tip energyFull{"role_energy_full", "10000059"};
constexpr Tip explorationsFull{"role_discovry_full", "10000060"};
constexpr Tip harvest{"machinecancollect", "20000230"};
// Matched by position with giveawayStarts, which may not have more entries than this table. The
// last two share a text but not a name.
constexpr Tip giveaways[] = {{"role_get_energy_noon", "10000070"},
                             {"role_get_energy_evening", "10000071"},
                             {"role_get_energy_evening2", "10000071"}};
constexpr DailyFight dailyFights[] = {{{"fight_cm", "10000074"}, 10, 12, 25},
                                      {{"fight_fw", "10000075"}, 35, 19, 55}};

constexpr int lowestRefillLevel = 20;
constexpr int secondsPerEnergy = 1800;
constexpr int secondsPerExploration = 360;
constexpr int shortestRefillDelay = 10;
constexpr int hoursPerDay = 24;

// A time in the past gives 0, and a very distant one is capped before the cast to int.
int secondsUntil(int64_t time) {
    return static_cast<int>(std::clamp<int64_t>(time - serverTime(), 0, INT32_MAX));
}

void scheduleAt(const Tip& tip, int64_t time) {
    OCandCppHelper::setLocalTips(getText(tip.textId), secondsUntil(time), tip.name);
}

// A time already past today moves to tomorrow: at 13:00 a fight of 12:25 is due in 84300 seconds.
void scheduleDaily(const Tip& tip, int64_t timeToday) {
    scheduleAt(tip, timeToday < serverTime() ? timeToday + secondsPerDay : timeToday);
}

// The next point has its own time, and only those after it take a full interval. With 7 of 10
// energy the result is nextPointTime + 2 * 1800. Callers rule out a full refill first.
int64_t fullTime(const AwayFacts::Refill& refill, int secondsPerPoint) {
    return refill.nextPointTime + (refill.maximum - refill.points - 1) * secondsPerPoint;
}

void scheduleEnergy(const AwayFacts::Refill& energy) {
    if (energy.points >= energy.maximum) return OCandCppHelper::cancelLocalTips(energyFull.name);
    const int64_t full = fullTime(energy, secondsPerEnergy);
    // A refill due in under 10 seconds, or overdue, sets no reminder and cancels none.
    if (secondsUntil(full) >= shortestRefillDelay) scheduleAt(energyFull, full);
}

void storeExplorations(const AwayFacts::Refill& explorations) {
    Zan_NotificationManager* stored = Zan_NotificationManager::getInstence();
    if (explorations.points >= explorations.maximum) return stored->removeTipsByName(explorationsFull.name);
    const int delay = secondsUntil(fullTime(explorations, secondsPerExploration));
    if (delay >= shortestRefillDelay)
        stored->setLocalTips(getText(explorationsFull.textId), delay, explorationsFull.name);
}

}  // namespace

void Zan_PushMessageMananger::onPushMessage() {
    if (GameApplication::isGameInitOver()) schedule(gatherAwayFacts());
}

void Zan_PushMessageMananger::schedule(const AwayFacts& facts) {
    // Below this level the refill reminders are neither set nor cancelled.
    if (facts.level >= lowestRefillLevel) {
        scheduleEnergy(facts.energy);
        storeExplorations(facts.explorations);
    }
    for (size_t i = 0; i < facts.giveawayStarts.size(); ++i) {
        if (const auto start = facts.giveawayStarts[i]) scheduleDaily(giveaways[i], *start);
    }
    for (const DailyFight& fight : dailyFights) {
        if (facts.level < fight.lowestLevel) continue;
        scheduleDaily(fight.tip, gettime_tWithServerZone(fight.hour, fight.minute, 0));
    }
    // Comes after storeExplorations, which changes what the manager holds.
    Zan_NotificationManager::getInstence()->loadTips();
    // Takes the first end in list order that is still ahead, and only that one.
    if (const int64_t* end = findIf(facts.machineEnds, [](int64_t time) { return time > serverTime(); })) {
        scheduleAt(harvest, *end);
    }
}

int64_t Zan_PushMessageMananger::gettime_tWithServerZone(int hour, int minute, int second) {
    const int64_t utcMidnight = serverTime() - serverTime() % secondsPerDay;
    // Adding 24 keeps the remainder from going negative. In zone 8, hour 12 becomes 4 and hour 3
    // becomes 19. The result lies in the current UTC day and may be past already, which
    // scheduleDaily allows for.
    const int utcHour = (hour - nServerZone + hoursPerDay) % hoursPerDay;
    return utcMidnight + int64_t{utcHour} * secondsPerHour + int64_t{minute} * secondsPerMinute + second;
}

int Zan_PushMessageMananger::getwadWithServerZone() {
    // Shifting the time by the zone and reading it as UTC gives the server's weekday, with 0 for
    // Sunday.
    return engine::utcTime(serverTime() + int64_t{nServerZone} * secondsPerHour).tm_wday;
}

int Zan_PushMessageMananger::getseflzone() {
    const int64_t now = engine::now();
    const int zone = engine::localTime(now).tm_hour - engine::utcTime(now).tm_hour;
    // The two clocks may be on different dates: local 1 and UTC 17 give -16, which becomes 8.
    if (zone < -hoursPerDay / 2) return zone + hoursPerDay;
    return zone > hoursPerDay / 2 ? zone - hoursPerDay : zone;
}
