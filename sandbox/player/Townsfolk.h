// The other trainers, who fill every ranking, union, party and friend list.
#pragma once

#include <span>

#include "Game/player/data/Zan_DataTeamCompare.h"
#include "sandbox/Player.h"

namespace sandbox {

struct Townsperson {
    uint32_t roleId = 0;
    std::string name;
    bool isMale = false;
    uint16_t level = 0;
    uint8_t vipLevel = 0;
    uint8_t title = 0;
    uint32_t head = 0;
    uint64_t fightPower = 0;
    std::string unionName;
    /// Where his phone says he is, shown in brackets after his name; empty when it tells nobody.
    std::string city;
    /// The game server he plays on: the player's friends share the player's own, the newest.
    int16_t server = 0;
    /// How long ago he logged out, in seconds; 0 while he plays. Every list that tells it tells this.
    uint32_t offlineFor = 0;
    /// Six monsters; fewer for the player, whose line-up may have gaps.
    std::vector<Vey_GerView> team;

    uint8_t sex() const;
    Zan_DataTeamCompare teamView() const { return {roleId, name, level, fightPower, team}; }
};

/// The newest of the sandbox's game servers, where the player and his friends play.
constexpr int16_t newestServer = 5;
/// The player's friends are the first ten of the town.
constexpr size_t friendsInTown = 10;

/// Forty, the strongest first. Their role ids count up from 1000101.
std::span<const Townsperson> townsfolk();
/// Any index will do: it wraps around.
const Townsperson& townsperson(size_t index);
/// The members of the unions past the town's four, who play in no other list; their union names them.
std::span<const Townsperson> outsiders();
/// The union of another server that the union war sets against the player's, with fighters of its own.
constexpr std::string_view rivalUnionName = "赤焰同盟";
constexpr int16_t rivalUnionServer = 3;
/// Its fighters, its leader first.
std::span<const Townsperson> warRivals();
/// The trainer of an older server who asks the player into a party of his own. He plays in no list of the
/// town, so his figures and his team are his own; his name is written so as to try the rich text that shows
/// it.
const Townsperson& partyStranger();
/// One of the town, of the outsiders, of the war's rivals, or the party's stranger.
const Townsperson* findTownsperson(uint32_t roleId);
/// The server that the player's role lives on.
int16_t serverOfAccount(const Player& player);
/// The player in the same shape, for the lists that they are in themselves.
Townsperson asTownsperson(Player& player);

}  // namespace sandbox
