#include "sandbox/monsters/Monsters.h"

#include "Common/Lookup.h"
#include "Game/monsters/data/GerDetailMessages.h"
#include "Game/monsters/data/GerMessages.h"
#include "Game/monsters/data/GerRules.h"
#include "sandbox/Server.h"
#include "sandbox/monsters/Handbook.h"
#include "sandbox/player/Trainer.h"

namespace sandbox {
namespace {

struct Holding {
    uint16_t typeID = 0;
    uint16_t rank = 0;
    uint16_t level = 1;
    int count = 1;
};

// clang-format off
constexpr Holding veteranHoldings[] = {
    // The line-up and the partners.
    {7120, 20, 80}, {6010, 20, 78}, {6020, 19, 76}, {5010, 14, 75}, {5020, 9, 72}, {4020, 12, 70},
    {5030, 10, 60}, {4030, 6, 55},
    // On the bench: one to level and rank up, and one before each change of form.
    {4010, 0, 20}, {4040, 9, 40}, {5040, 19, 65}, {6030, 20, 68}, {7130, 3, 50},
    // Grown cards, which a rank-up warns about.
    {4050, 1, 30}, {4050, 1, 12}, {3010, 2, 15},
    // Materials.
    {4010, 0, 1, 3}, {7120, 0, 1, 3}, {7130, 0, 1, 2}, {6010, 0, 1, 2}, {6030, 0, 1, 2}, {5010, 0, 1, 3}, {5030, 0, 1, 2},
    {4020, 0, 1, 2}, {4050, 0, 1, 3}, {3010, 0, 1, 2}, {3020, 0, 1, 2}, {3030, 0, 1, 2}, {2010, 0, 1, 3},
    {2020, 0, 1, 3}, {1010, 0, 1, 4}, {1020, 0, 1, 4},
    // Energy blocks, whose worth is in their level.
    {2, 0, 5, 3}, {3, 0, 10, 3}, {4, 0, 15, 2}, {5, 0, 20, 2}, {6, 0, 30}, {7, 0, 40},
};
// clang-format on

/// One that the veteran lacks.
constexpr uint16_t surpriseKind = 7150;
constexpr size_t monstersPerPage = 50;

void rateMonster(GerData& monster, const GerTemplete& kind) {
    constexpr uint32_t whole = 10'000;
    constexpr uint32_t gainPerRank = 150;
    monster.deriveStats(kind);
    monster.fightPower = monster.attack + monster.hpMax / 5;
    monster.proMean = monster.attack / 4;
    const uint32_t gain = gainPerRank * monster.quallity;
    monster.apply({{.type = 1, .generalRate = whole + gain, .uniqueRate = 2 * (whole + gain)},
                   {.type = 2, .generalRate = gain, .uniqueRate = 2 * gain}});
}

struct MonsterState {
    static constexpr auto name = "monsters";
    std::vector<GerData> owned;
    uint64_t nextID = veteranLineUp[0];

    void start(Player& player) {
        if (!player.isVeteran()) return;
        for (const Holding& holding : veteranHoldings) add(holding);
        owned[0].awakeMap = {{1, 103}, {2, 202}};
    }

    std::vector<GerData> add(const Holding& holding) {
        std::vector<GerData> added;
        for (int i = 0; i < holding.count; ++i) {
            added.push_back(makeMonster(holding.typeID, holding.rank, holding.level));
            added.back().gerID = nextID++;
            owned.push_back(added.back());
        }
        return added;
    }

    void fields(auto& io) { io(owned, nextID); }
};

GerData trainerOf(Player& player) {
    const uint16_t level = trainer(player).level;
    GerData record{.gerID = trainerGerID, .typeID = 1, .level = level};
    rateMonster(record, {.attack = 200, .hpMax = 1000});
    return record;
}

/// Pushes every page but the last, which is the reply.
GerInfoReply listMonsters(Player& player, const GerInfo&) {
    const std::vector<GerData>& owned = monstersOf(player);
    GerInfoReply page{.pageCount = static_cast<uint8_t>(owned.size() / monstersPerPage + 1), .page = 1};
    page.monsters.push_back(trainerOf(player));
    for (const GerData& monster : owned) {
        if (page.monsters.size() == monstersPerPage) {
            player.push(GerInfoReply::pushId, page);
            page.monsters.clear();
            ++page.page;
        }
        page.monsters.push_back(monster);
    }
    return page;
}

/// The talents of its kind, and its rank for every other attribute. All 0 for a monster that is not owned.
GerDetailReply describeMonster(Player& player, const GerDetail& request) {
    GerDetailReply reply{request.value};
    const GerData* monster = findMonster(player, request.value);
    if (!monster) return reply;
    const auto& talents = gerTables().templates.at(monster->typeID).talentList;
    for (size_t i = 0; i < reply.values.size(); ++i) {
        const auto* talent = findBy(talents, &Zan_DestinyAttribute::type, GerDetailReply::types[i]);
        reply.values[i] = static_cast<int16_t>(talent ? talent->value : monster->quallity);
    }
    return reply;
}

}  // namespace

const GerTables& gerTables() {
    static const GerTables tables = GerTables::load();
    return tables;
}

GerData makeMonster(uint16_t typeID, uint16_t rank, uint16_t level) {
    GerData monster{.typeID = typeID, .quallity = rank, .level = std::max<uint16_t>(level, 1)};
    monster.exp = gerTables().getExpByLevel(monster.level - 1);
    if (const GerTemplete* kind = valueAt(gerTables().templates, typeID)) rateMonster(monster, *kind);
    return monster;
}

uint16_t randomMonsterKind(Player& player, int star, uint16_t except) {
    // These only guard the abyss: they have no pieces and no page in the handbook.
    constexpr uint16_t neverOwned[] = {3130, 7220, 7280};
    std::vector<uint16_t> kinds;
    for (const auto& [id, kind] : gerTables().templates) {
        if (contains(neverOwned, id)) continue;
        if (kind.star == star && id != except && !isExperienceGerType(id)) kinds.push_back(id);
    }
    return kinds.empty() ? 0 : *elementAt(kinds, player.random(0, static_cast<int>(kinds.size()) - 1));
}

const std::vector<GerData>& monstersOf(Player& player) {
    return player.state<MonsterState>().owned;
}

GerData* findMonster(Player& player, uint64_t gerID) {
    return findBy(player.state<MonsterState>().owned, &GerData::gerID, gerID);
}

std::vector<uint64_t> spareMonsters(Player& player, uint16_t typeID, size_t count, uint64_t except) {
    std::vector<uint64_t> spare;
    for (const GerData& monster : monstersOf(player)) {
        const bool untrained = monster.quallity == 0 && monster.level == 1;
        if (spare.size() < count && monster.typeID == typeID && untrained && monster.gerID != except) {
            spare.push_back(monster.gerID);
        }
    }
    return spare;
}

uint64_t giveMonster(Player& player, uint16_t typeID, uint16_t rank, uint16_t level, int count) {
    if (count <= 0 || !gerTables().templates.contains(typeID)) return 0;
    gather(player, GatherKind::monsters, GatherValue::of(typeID, NSGameHelper::getShapeTypeByRank(rank)));
    const GerNewList push{player.state<MonsterState>().add({typeID, rank, level, count})};
    player.push(push);
    return push.monsters.front().gerID;
}

void takeMonsters(Player& player, const std::vector<uint64_t>& gerIDs) {
    takeMonstersSilently(player, gerIDs);
    if (!gerIDs.empty()) player.push(GerDel{gerIDs});
}

void takeMonstersSilently(Player& player, const std::vector<uint64_t>& gerIDs) {
    std::erase_if(player.state<MonsterState>().owned,
                  [&](const GerData& monster) { return contains(gerIDs, monster.gerID); });
}

void updateMonster(Player& player, GerData& monster) {
    rateMonster(monster, gerTables().templates.at(monster.typeID));
    player.push(GerUpdate{monster.gerID, monster.quallity, monster.level, monster.attack, monster.hpMax,
                          monster.fightPower, monster.exp, monster.proMean, monster.demageRates()});
    gather(player, GatherKind::monsters, GatherValue::of(monster.typeID, monster.form()));
}

void serveMonsters(Server& server) {
    server.answer(listMonsters);
    server.answer(describeMonster);
    server.offerPush("new-monster", [](Player& player) { giveMonster(player, surpriseKind); });
}

}  // namespace sandbox
