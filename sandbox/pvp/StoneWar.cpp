#include "Common/xml/Table.h"
#include "Game/pvp/data/StoneWarMessages.h"
#include "Game/pvp/data/Vey_StoneShowManager.h"
#include "Game/ui/data/ServerZone.h"
#include "sandbox/Server.h"

namespace sandbox {
namespace {

constexpr uint16_t attacksPerRefill = 10;
constexpr int16_t tenFightLevel = 50;

struct StoneWarState {
    static constexpr auto name = "stoneWar";
    uint16_t attacks = attacksPerRefill;
    uint16_t protections = 0;
    std::vector<StoneChips> stones;

    /// The veteran can compose the first stone, and lacks chips of the next ones.
    void start(Player& player) {
        if (!player.isVeteran()) return;
        constexpr std::array<uint16_t, 4> chips[] = {{2, 1, 3, 1}, {1, 0, 2, 1}, {0, 1, 0, 0}};
        protections = 2;
        for (const auto& stone : readRows<Vey_StoneShowTemplete>("xml/pic/stoneshow.xml", "pics|pic")) {
            if (stones.size() < std::size(chips)) stones.push_back({stone.itemID, chips[stones.size()]});
        }
    }

    void fields(auto& io) { io(attacks, protections, stones); }
};

}  // namespace

void serveStoneWar(Server& server) {
    server.answer([](Player& player, const StoneInfo&) {
        const StoneWarState& state = player.state<StoneWarState>();
        return StoneInfoReply{.isOpen = true,
                              .restAttackTimes = state.attacks,
                              .maxAttackTimes = attacksPerRefill,
                              .nextRestTime = player.now() + secondsPerHour,
                              .restProtectTimes = state.protections,
                              .stones = state.stones,
                              .tenFightUnlockLv = tenFightLevel};
    });
}

}  // namespace sandbox
