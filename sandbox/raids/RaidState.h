// What the sandbox keeps of a player's four raids: battles and purchases, the queue, the match room and
// the war, and the aircraft.
#pragma once

#include <cstdint>
#include <vector>

#include "Game/raids/data/DragonMessages.h"
#include "Game/raids/data/MatchMessages.h"
#include "sandbox/Player.h"
#include "sandbox/battle/Fight.h"
#include "sandbox/player/Townsfolk.h"

namespace sandbox {

inline constexpr int16_t dailyRaidBattles = 3;
/// The gas that wins a Karos war for the camp that draws it first.
inline constexpr int32_t karosWinGas = 5000;

/// What opening each of the three boxes of a Dragon victory costs in diamonds.
inline constexpr std::array<int32_t, 3> dragonBoxCosts = {0, 50, 100};

struct RaidStage {
    int16_t battleTimes = dailyRaidBattles;
    int16_t purchasesMade = 0;
    bool queued = false;
    bool atWar = false;
    /// Counted from 1, as the requests send it; 0 for a raid without difficulties.
    uint8_t difficulty = 0;
    /// The room that is open; 0 for none.
    uint32_t roomID = 0;
    std::vector<Vey_MatchGroupMemberData> members;
    int32_t warEnd = 0;

    void fields(auto& io) {
        io(battleTimes, purchasesMade, queued, atWar, difficulty, roomID, members, warEnd);
    }
};

struct RaidsState {
    static constexpr auto name = "raids";
    std::vector<RaidStage> raids = std::vector<RaidStage>(std::size(raidKinds));
    uint32_t nextRoom = 1;
    int16_t planeLevel = 1;
    /// The special aircraft that an item has switched on, and the one chosen to fly, as offsets from the
    /// level.
    int8_t specialFly = 0;
    int8_t specialDisplay = 0;
    int32_t specialUntil = 0;
    /// What the Karos wars fought this season add to the standing that the season began with.
    int32_t karosSeasonScore = 0;
    int16_t karosSeasonWins = 0, karosSeasonLosses = 0, karosSeasonDraws = 0;

    void start(Player& player) { planeLevel = player.isVeteran() ? 3 : 1; }
    void fields(auto& io) {
        io(raids, nextRoom, planeLevel, specialFly, specialDisplay, specialUntil, karosSeasonScore,
           karosSeasonWins, karosSeasonLosses, karosSeasonDraws);
    }
};

RaidStage& raidOf(Player& player, RaidKind kind);

/// The others of the town whom the room of the player's war gathered, in the room's order, at most `most`;
/// none when no room gathered it.
std::vector<Townsperson> roomMembers(Player& player, RaidKind kind, size_t most = SIZE_MAX);

/// The aircraft that the player flies in every raid's war: the one he has chosen, which is the special
/// aircraft while it is switched on, and otherwise his own.
int8_t flownAircraft(Player& player);

/// The monster, and its form, that the boss figure of an island template (its "enchant" in the mine
/// table) draws, so that the fight against it shows the boss that the map showed.
BossTarget raidBoss(int16_t look);

/// The price of the next purchase of a battle; 0 when none is left.
int32_t nextRaidPrice(const RaidStage& raid);
int16_t raidPurchasesLeft(const RaidStage& raid);

/// After a sign-up: a room opens in a moment.
void matchLater(Player& player, RaidKind kind);

/// Pushes the war base info of a war that has begun.
void startRaidWar(Player& player, RaidKind kind);
/// The Dragon raid's war, which its own feature plays.
void startDragonWar(Player& player);
/// Which boxes of the last Dragon war won can still be opened; empty when none was won.
std::vector<uint8_t> dragonBoxesToOpen(Player& player);
/// The three boxes of the last victory: the box of the clock's stage in which the dragon fell.
DragonBoxLists dragonVictoryBoxes(Player& player);
/// The wars of the Twins and Galactica raids, which their own features play, until `endTime`; each pushes
/// its war base info.
void startTwinsWar(Player& player, int32_t endTime);
void startGalacticaWar(Player& player, int32_t endTime);
/// The Karos raid's war, which its own feature plays.
void startKarosWar(Player& player);

}  // namespace sandbox
