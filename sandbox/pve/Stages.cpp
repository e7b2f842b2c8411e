#include "sandbox/pve/Stages.h"

#include <cmath>

#include "Game/monsters/data/GerMessages.h"
#include "Game/monsters/data/GerRules.h"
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

/// What each monster of the line-up gains, up to the trainer's level, as the result lists it.
std::vector<FightGerExp> payLineUp(Player& player, uint64_t exp) {
    std::vector<FightGerExp> gains;
    const uint64_t most = gerTables().getExpByLevel(trainer(player).level) - 1;
    for (int8_t position = 1; const uint64_t gerID : lineUpOf(player)) {
        GerData* monster = findMonster(player, gerID);
        const int8_t place = position++;
        if (!monster || isExperienceGerType(monster->typeID)) continue;
        const uint64_t gained = std::min(exp, most - std::min(most, monster->exp));
        const uint16_t levelBefore = monster->level;
        monster->exp += gained;
        monster->level = static_cast<uint16_t>(gerTables().calLevelByExp(monster->exp));
        const bool levelledUp = monster->level > levelBefore;
        gains.push_back({place, static_cast<uint32_t>(gained), static_cast<uint8_t>(levelledUp ? 1 : 0)});
        if (gained == 0) continue;
        player.push(GerUpdateExp{monster->gerID, monster->exp});
        if (levelledUp) updateMonster(player, *monster);
    }
    return gains;
}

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
        if (bonus < 1) return static_cast<uint32_t>(value);
        return static_cast<uint32_t>(std::trunc(static_cast<double>(value) * (1 + bonus / 10000.0) + 1));
    };
    p_reward reward{.present = true};
    reward.coin = raised(dungeon.coin);
    reward.roleExp = raised(dungeon.expRole);
    reward.itemDrops = {{.itemTypeID = dungeon.dropItem1, .itemLevel = 1, .itemNum = 1}};
    grant(player,
          Zan_RewardData{.coin = reward.coin, .roleExp = reward.roleExp, .items = {{dungeon.dropItem1}}});
    reward.gerExpList = payLineUp(player, static_cast<uint64_t>(std::max(dungeon.expGeneral, 0)));
    return reward;
}

uint32_t nextMidnight(const Player& player) {
    return static_cast<uint32_t>((serverDayOf(player.now()) + 1) * secondsPerDay -
                                 nServerZone * secondsPerHour);
}

void serveStageLuck(Server& server) {
    server.offerPush("lose-next-fight", [](Player& player) { player.state<Luck>().losesNextFight = true; });
}

}  // namespace sandbox
