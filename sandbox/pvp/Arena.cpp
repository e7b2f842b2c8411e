#include "Game/pvp/data/ArenaMessages.h"
#include "sandbox/Server.h"
#include "sandbox/battle/Fight.h"
#include "sandbox/player/Townsfolk.h"

namespace sandbox {
namespace {

constexpr uint32_t freeFightLevel = 20;
/// The top ten, then as many again of those directly above the player.
constexpr int topRows = 10;

struct ArenaState {
    static constexpr auto name = "arena";
    uint16_t rank = 0;

    void start(Player& player) { rank = player.isVeteran() ? 18 : 41; }
    void fields(auto& io) { io(rank); }
};

Zan_DataPVPRank ladderRow(int rank) {
    const Townsperson& person = townsperson(static_cast<size_t>(rank - 1));
    return {person.roleId,
            person.isMale,
            person.level,
            person.title,
            person.name,
            person.fightPower,
            static_cast<uint16_t>(rank),
            person.head};
}

PvpGetListReply listOpponents(Player& player, const PvpGetList&) {
    PvpGetListReply reply{player.state<ArenaState>().rank};
    for (int rank = 1; rank < reply.ownRank; ++rank) {
        if (rank <= topRows || rank >= reply.ownRank - topRows) reply.opponents.push_back(ladderRow(rank));
    }
    return reply;
}

}  // namespace

void serveArena(Server& server) {
    server.answer(listOpponents);
    server.offerPush("sparring", [](Player& player) {
        const FightSide partners = sideOf({1010, 2010, 1020, 4010, 3020, 2010});
        player.push(PvpFreeFightResult{1, makeFight(ownSide(player), partners, true)});
    });
    server.answer(
        [](Player&, const PvpGetFreeFightLevel&) { return PvpGetFreeFightLevelReply{freeFightLevel}; });
}

}  // namespace sandbox
