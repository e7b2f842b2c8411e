// As the app leaves the foreground, schedules notifications for what will be ready while the player is away.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "Common/Singleton.h"

/// What the notifications depend on. Times are the server's.
struct AwayFacts {
    /// A stock that comes back a point at a time.
    struct Refill {
        int64_t points = 0;
        int64_t maximum = 0;
        int64_t nextPointTime = 0;
    };

    int level = 0;
    Refill energy;
    Refill explorations;
    std::array<std::optional<int64_t>, 3> giveawayStarts;
    /// Of the homeland's machines in their order; 0 for an idle one.
    std::vector<int64_t> machineEnds;
};

/// What the player's records and the features tell now. Defined in Game/GameHooks.cpp, which knows every
/// feature.
AwayFacts gatherAwayFacts();

class Zan_PushMessageMananger : public Singleton<Zan_PushMessageMananger> {
public:
    /// Does nothing before the game has loaded.
    void onPushMessage();
    static void schedule(const AwayFacts& facts);

    /// That time of day in the server's zone, on the UTC date of the server's clock.
    static int64_t gettime_tWithServerZone(int hour, int minute, int second);
    /// The weekday in the server's zone, from 0 for Sunday.
    static int getwadWithServerZone();
    /// The device's zone in whole hours, from -12 to 12.
    static int getseflzone();
};
