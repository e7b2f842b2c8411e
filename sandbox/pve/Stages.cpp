/*
 * Settles and pays stage fights and tells when the server's day ends. The outcome is decided
 * before the fight is made: a caller can take it from winsNextFight, hand it to fightAgainst with
 * an enemy side, and pay for a win afterwards. The one state kept here is a flag for each player,
 * which the push "lose-next-fight" sets and the next call of winsNextFight clears.
 */
#include "sandbox/pve/Stages.h"

#include <cmath>

#include "Game/ui/data/ServerZone.h"
#include "sandbox/monsters/Monsters.h"
#include "sandbox/player/Lineup.h"
#include "sandbox/player/Trainer.h"

namespace sandbox {
namespace {

struct Luck {
    static constexpr auto name = "stage luck";
    bool losesNextFight = false;
    void fields(auto& io) { io(losesNextFight); }
};

}  // namespace

bool winsNextFight(Player& player) {
    return !std::exchange(player.state<Luck>().losesNextFight, false);
}

sc_fight fightAgainst(Player& player, const FightSide& enemies, bool win) {
    return makeFight(ownSide(player), enemies, win);
}

FightSide enemiesOf(const Zan_DungeonData& dungeon) {
    return sideOf({dungeon.generals.begin(), dungeon.generals.end()}, 200 + 100 * dungeon.dungeonLevel);
}

FightSide loneBoss(uint16_t typeID) {
    return sideOf({0, typeID}, 20'000);
}

p_reward payDungeon(Player& player, const Zan_DungeonData& dungeon, int32_t bonus) {
    const auto raised = [bonus](int64_t value) {
        // Without a bonus the value stays as it is. With one, the result is cut to a whole number
        // after adding one: 100 at a bonus of 2500 gives 126.
        if (bonus < 1) return static_cast<uint32_t>(value);
        return static_cast<uint32_t>(std::trunc(static_cast<double>(value) * (1 + bonus / 10000.0) + 1));
    };
    p_reward reward{.present = true};
    reward.coin = raised(dungeon.coin);
    reward.roleExp = raised(dungeon.expRole);
    reward.itemDrops = {{.itemTypeID = dungeon.dropItem1, .itemLevel = 1, .itemNum = 1}};
    grant(player,
          Zan_RewardData{.coin = reward.coin, .roleExp = reward.roleExp, .items = {{dungeon.dropItem1}}});
    // A negative value would turn into a huge unsigned one, hence the lower limit of zero. The
    // bonus does not raise this experience.
    reward.gerExpList = payLineUp(player, static_cast<uint64_t>(std::max(dungeon.expGeneral, 0)));
    return reward;
}

uint32_t nextMidnight(const Player& player) {
    // Days are counted in the server's zone, so the zone's hours come off again: in zone 8,
    // midnight falls at 16:00 UTC.
    return static_cast<uint32_t>((serverDayOf(player.now()) + 1) * secondsPerDay -
                                 nServerZone * secondsPerHour);
}

void serveStageLuck(Server& server) {
    server.offerPush("lose-next-fight", [](Player& player) { player.state<Luck>().losesNextFight = true; });
}

}  // namespace sandbox
