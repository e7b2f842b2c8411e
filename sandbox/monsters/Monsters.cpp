#include "sandbox/monsters/Monsters.h"

#include <cmath>

#include "Common/Lookup.h"
#include "Common/xml/Table.h"
#include "Game/items/data/Vey_SuitEquipmentMgr.h"
#include "Game/login/data/Starters.h"
#include "Game/monsters/data/AwakeTables.h"
#include "Game/monsters/data/GerDetailMessages.h"
#include "Game/monsters/data/GerMessages.h"
#include "Game/monsters/data/GerRules.h"
#include "Game/monsters/data/Zan_DestinyManager.h"
#include "sandbox/Server.h"
#include "sandbox/growth/MagicBook.h"
#include "sandbox/growth/Specialization.h"
#include "sandbox/items/Items.h"
#include "sandbox/monsters/Handbook.h"
#include "sandbox/player/Lineup.h"
#include "sandbox/player/Talents.h"
#include "sandbox/player/Trainer.h"
#include "sandbox/union/Union.h"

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

/// What a monster's items add to its attack and life, as its equipment page adds them up: the values of
/// the pieces and runes, the suits reached by its six pieces, and the bonuses of their ranks. A monster of
/// the line-up also has what the trainer wears, as the trainer's page adds it up, what the magic books
/// grant the team, the partners' bonus and its destinies that are met, as the line-up page shows them.
struct Gear {
    static constexpr double whole = 10'000;
    double attack = 0;
    double hp = 0;
    /// In hundredths of a percent.
    double attackRate = 0;
    double hpRate = 0;
    /// Added after the rates, whole: the union's technologies, whose window shows what they add as it comes.
    double attackAfter = 0;
    double hpAfter = 0;

    void add(eItem_Attribute_Type type, double value) {
        using enum eItem_Attribute_Type;
        if (type == attack) this->attack += value;
        if (type == hp) this->hp += value;
        if (type == attackPercent) attackRate += value;
        if (type == hpPercent) hpRate += value;
    }

    Gear& operator+=(const Gear& other) {
        attack += other.attack;
        hp += other.hp;
        attackRate += other.attackRate;
        hpRate += other.hpRate;
        attackAfter += other.attackAfter;
        hpAfter += other.hpAfter;
        return *this;
    }
};

/// Read apart from the client's store, which is a singleton that a client in the same process releases.
const Vey_SuitTemplate* findSuit(int suitID) {
    static const auto suits = readRows<Vey_SuitTemplate>("xml/item/suit.xml", "suits|set");
    return findBy(suits, &Vey_SuitTemplate::id, suitID);
}

Gear gearOf(Player& player, uint64_t gerID) {
    Gear gear;
    std::map<uint16_t, int> suitParts;
    for (const ItemData& item : itemsWornBy(player, gerID)) {
        const ItemTemplete& kind = kindOf(item);
        for (const auto& [type, base] : kind.atrributeMap) {
            if (isRune(kind.itemType)) {
                // A rune's percentages are whole ones, as its page shows them.
                const StoneGrowth& growth = stoneTables().growthOf(kind.itemType);
                const int value = std::max(0, growth.valueOf(type, kind.itemStar, item.itemLevel));
                gear.add(type, isAttrValueDecimal(type) ? value * 100 : value);
            } else {
                gear.add(type, kind.getAtrribute(type, &item));
            }
        }
        if (const auto* bonus = itemTables().getRankAddByStarAndRank(kind.itemStar, item.itemRank)) {
            gear.attackRate += bonus->attackAdd;
            gear.hpRate += bonus->hpAdd;
        }
        const bool isPiece = item.itemPos >= 1 && item.itemPos <= ItemPosition::equipmentTypes.size();
        if (isPiece && kind.suitID != 0) ++suitParts[kind.suitID];
    }
    for (const auto& [suitID, count] : suitParts) {
        const Vey_SuitTemplate* suit = findSuit(suitID);
        if (!suit) continue;
        for (const Vey_SuitActivateData* option : suit->getActivateOptionsByPartCount(count)) {
            for (const Vey_SuitAttribute& attribute : option->activateAttr)
                gear.add(attribute.type, attribute.value);
        }
    }
    return gear;
}

/// What counts for every monster of the line-up: the trainer's pieces and badges, talents and skins, what
/// the magic books grant, the partners, and the union's technologies that raise attack and life.
Gear teamGearOf(Player& player) {
    Gear gear = gearOf(player, ItemPosition::trainerOwner);
    for (const auto& [kind, value] : magicBookTotals(player))
        gear.add(static_cast<eItem_Attribute_Type>(kind), static_cast<double>(value));
    const RankAddTempLete partners = partnersBonus(player);
    gear.attackRate += partners.attackAdd;
    gear.hpRate += partners.hpAdd;
    for (const auto type : {eItem_Attribute_Type::attack, eItem_Attribute_Type::hp}) {
        for (const auto& gains : {talentGains(player), skinGains(player)}) {
            if (const int* gain = valueAt(gains, static_cast<int>(type))) gear.add(type, *gain);
        }
    }
    gear.attackAfter = std::max(0, technologyBonus(player, attackTechnology));
    gear.hpAfter = std::max(0, technologyBonus(player, lifeTechnology));
    return gear;
}

/// Read apart from the client's, as the suits are.
const Zan_DestinyData* findDestiny(int32_t id) {
    static const std::map<int32_t, Zan_DestinyData> destinies = [] {
        std::map<int32_t, Zan_DestinyData> read;
        const Zan_XmlNode table = readTable("xml/destiny.xml");
        const Zan_XmlNode descriptions = Zan_DestinyManager::readAttributeDescriptions();
        for (const Zan_XmlNode* node : table.queryNodesByName("destiny")) {
            Zan_DestinyData destiny;
            destiny.init(*node, descriptions);
            read.try_emplace(destiny.destinyID, destiny);
        }
        return read;
    }();
    return valueAt(destinies, id);
}

/// Whether a destiny of a monster in the line-up is met, as the line-up page lights it: the monsters it
/// names all stand in the line-up or all among the partners, or the monster wears every item it names. A
/// need of no known kind is met.
bool isMet(Player& player, const Zan_DestinyData& destiny, uint64_t gerID) {
    const auto standIn = [&](std::span<const uint64_t> places) {
        return std::ranges::all_of(destiny.destinyNeeds, [&](int32_t need) {
            const auto typeID = static_cast<uint16_t>(need);
            return !gerTables().templates.contains(typeID) || findIf(places, [&](uint64_t placed) {
                const GerData* monster = placed ? findMonster(player, placed) : nullptr;
                return monster && monster->typeID == typeID;
            });
        });
    };
    if (destiny.needsMonsters()) return standIn(lineUpOf(player)) || standIn(lieutenantsOf(player));
    const std::vector<ItemData> worn = itemsWornBy(player, gerID);
    return std::ranges::all_of(destiny.destinyNeeds, [&](int32_t need) {
        return need == 0 || !itemTables().getItemTempleteByID(static_cast<uint32_t>(need)) ||
               findBy(worn, &ItemData::itemID, static_cast<uint16_t>(need));
    });
}

/// Of the destinies that the line-up page shows for the monster, those met. Their attack and life are in
/// hundredths of a per cent.
Gear destiniesOf(Player& player, const GerData& monster) {
    constexpr size_t shownDestinies = 4;
    constexpr int32_t attackPercent = 17, hpPercent = 18;
    Gear gear;
    const GerTemplete* kind = valueAt(gerTables().templates, monster.typeID);
    if (!kind) return gear;
    for (const int32_t id : std::span(kind->destinyIDs).first(shownDestinies)) {
        const Zan_DestinyData* destiny = findDestiny(id);
        if (!destiny || !isMet(player, *destiny, monster.gerID)) continue;
        for (const Zan_DestinyAttribute& bonus : destiny->destinyAttributeArray) {
            if (bonus.type == attackPercent) gear.attackRate += bonus.value;
            if (bonus.type == hpPercent) gear.hpRate += bonus.value;
        }
    }
    return gear;
}

/// What a monster has of its own pieces and awakening and, while it stands in the line-up, of what counts
/// for all of it and of its destinies.
Gear gearOf(Player& player, uint64_t gerID, const Gear& teamGear) {
    Gear gear = gearOf(player, gerID);
    const GerData* monster = findMonster(player, gerID);
    if (monster) {
        const AwakeShare awakened = awakeShareOf(monster->awakeMap);
        gear.attackRate += awakened.attackRate;
        gear.hpRate += awakened.hpRate;
    }
    if (!contains(lineUpOf(player), gerID)) return gear;
    gear += teamGear;
    if (!monster) return gear;
    gear += destiniesOf(player, *monster);
    // The trainer's specialization raises those of its kingdom.
    if (const GerTemplete* kind = valueAt(gerTables().templates, monster->typeID)) {
        const int share = specializationShareFor(player, kind->kingdom);
        gear.attackRate += share;
        gear.hpRate += share;
    }
    return gear;
}

void rateMonster(GerData& monster, const GerTemplete& kind, const Gear& gear = {}) {
    constexpr uint32_t whole = 10'000;
    constexpr uint32_t gainPerRank = 150;
    monster.deriveStats(kind);
    const auto geared = [](double base, double added, double rate) {
        return std::max(0.0, (base + added) * (Gear::whole + rate) / Gear::whole);
    };
    monster.attack =
        static_cast<uint32_t>(geared(monster.attack, gear.attack, gear.attackRate) + gear.attackAfter);
    monster.hpMax = static_cast<uint64_t>(geared(static_cast<double>(monster.hpMax), gear.hp, gear.hpRate) +
                                          gear.hpAfter);
    monster.fightPower = monster.attack + monster.hpMax / 5;
    monster.proMean = monster.attack / 4;
    const uint32_t gain = gainPerRank * monster.quallity;
    // The unique skill's damage that awakening adds is the one its skill line shows.
    const auto finisher = static_cast<uint32_t>(awakeShareOf(monster.awakeMap).uniqueDamageRate);
    monster.apply({{.type = 1, .generalRate = whole + gain, .uniqueRate = 2 * (whole + gain) + finisher},
                   {.type = 2, .generalRate = gain, .uniqueRate = 2 * gain}});
}

struct MonsterState {
    static constexpr auto name = "monsters";
    std::vector<GerData> owned;
    uint64_t nextID = veteranLineUp[0];

    void start(Player& player) {
        if (!player.isVeteran()) return startBeginner(player);
        for (const Holding& holding : veteranHoldings) add(holding);
        owned[0].awakeMap = {{1, 103}, {2, 202}};
        rateAll(player);
    }

    /// The sample beginner has chosen his starter, the first that role creation offers, and owns it.
    void startBeginner(Player& player) {
        if (!profileNamed(player.account())) return;
        const std::vector<Starter> starters = loadStarters();
        if (!starters.empty()) add({starters.front().typeID, 0, 1, 1});
        rateAll(player);
    }

    /// By what each wears, and the line-up by what the trainer wears.
    void rateAll(Player& player) {
        const Gear teamGear = teamGearOf(player);
        for (GerData& monster : owned) {
            if (const GerTemplete* kind = valueAt(gerTables().templates, monster.typeID))
                rateMonster(monster, *kind, gearOf(player, monster.gerID, teamGear));
        }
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

/// A detailed figure raised by a whole per cent, as the window shows it. Life steal is carried in
/// hundredths of a per cent and shown as a whole per cent, so it gains the points; a figure shown as a
/// whole number gains that share of itself, to the nearest whole.
int raisedBy(int type, int value, int percent) {
    if (type == static_cast<int>(eItem_Attribute_Type::lifeSteal)) return value + percent * 100;
    return static_cast<int>(std::lround(value * (100.0 + percent) / 100.0));
}

/// The talents of its kind, and its rank for every other attribute, with what its awakening and, in the
/// line-up, the trainer's talents and specialization add. All 0 for a monster that is not owned.
GerDetailReply describeMonster(Player& player, const GerDetail& request) {
    GerDetailReply reply{request.value};
    const GerData* monster = findMonster(player, request.value);
    if (!monster) return reply;
    constexpr int startingEnergy = 11, lifeSteal = 13;
    const AwakeShare awakened = awakeShareOf(monster->awakeMap);
    // The trainer's talents and skins, for one of the line-up.
    std::map<int, int> trained, raised;
    if (contains(lineUpOf(player), monster->gerID)) {
        for (const auto& gains : {talentGains(player), skinGains(player)}) {
            for (const auto& [type, gain] : gains) trained[type] += gain;
        }
        raised = specializationTeamShares(player);
    }
    const auto& talents = gerTables().templates.at(monster->typeID).talentList;
    for (size_t i = 0; i < reply.values.size(); ++i) {
        const int type = GerDetailReply::types[i];
        const auto* talent = findBy(talents, &Zan_DestinyAttribute::type, type);
        int value = talent ? static_cast<int>(talent->value) : monster->quallity;
        if (type == startingEnergy) value += awakened.startingEnergy;
        if (type == lifeSteal) value += awakened.lifeSteal;
        if (const int* gain = valueAt(trained, type)) value += *gain;
        if (const int* percent = valueAt(raised, type)) value = raisedBy(type, value, *percent);
        reply.values[i] = static_cast<int16_t>(value);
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
    // These only guard the abyss and the raids' islands: they have no pieces and no page in the handbook.
    constexpr uint16_t neverOwned[] = {3130, 7220, 7280, 7410, 7420, 7430, 7440, 7450, 7460};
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

namespace {

void tellMonster(Player& player, const GerData& monster) {
    player.push(GerUpdate{monster.gerID, monster.quallity, monster.level, monster.attack, monster.hpMax,
                          monster.fightPower, monster.exp, monster.proMean, monster.demageRates()});
}

/// As `rateMonster`, with what counts for the line-up worked out once for all.
GerData& rate(GerData& monster, Player& player, const Gear& teamGear) {
    rateMonster(monster, gerTables().templates.at(monster.typeID), gearOf(player, monster.gerID, teamGear));
    return monster;
}

}  // namespace

void updateMonster(Player& player, GerData& monster) {
    rate(monster, player, teamGearOf(player));
    tellMonster(player, monster);
    gather(player, GatherKind::monsters, GatherValue::of(monster.typeID, monster.form()));
    // A partner's rank is in the bonus of the whole line-up.
    if (contains(lieutenantsOf(player), monster.gerID)) restateLineUp(player);
}

void restateWearers(Player& player, const std::vector<uint64_t>& owners, TeamPower told) {
    // By monster: whether it is told even when its figures stay, as one whose own clothes changed is.
    std::map<uint64_t, bool> affected;
    for (const uint64_t owner : owners) {
        if (owner != ItemPosition::trainerOwner) {
            affected[owner] = true;
            continue;
        }
        for (const uint64_t gerID : lineUpOf(player)) affected.try_emplace(gerID, false);
    }
    const Gear teamGear = teamGearOf(player);
    bool teamMoved = false;
    for (const auto& [gerID, alwaysTold] : affected) {
        GerData* monster = findMonster(player, gerID);
        if (!monster) continue;
        const auto figures = [&] { return std::tuple(monster->attack, monster->hpMax, monster->fightPower); };
        const auto before = figures();
        const uint64_t power = rate(*monster, player, teamGear).fightPower;
        if (alwaysTold) {
            tellMonster(player, *monster);
            gather(player, GatherKind::monsters, GatherValue::of(monster->typeID, monster->form()));
        } else if (figures() != before) {
            tellMonster(player, *monster);
        }
        if (power != std::get<2>(before) && contains(lineUpOf(player), gerID)) teamMoved = true;
    }
    if (teamMoved && told == TeamPower::whenMoved) pushTeamPower(player);
}

void restateWearer(Player& player, uint64_t ownerUid) {
    restateWearers(player, {ownerUid});
}

void restateLineUp(Player& player, bool detailsMoved) {
    std::vector<uint64_t> owners{ItemPosition::trainerOwner};
    if (detailsMoved) {
        for (const uint64_t gerID : lineUpOf(player)) {
            if (gerID) owners.push_back(gerID);
        }
    }
    restateWearers(player, owners);
}

uint64_t wornPower(Player& player, uint64_t ownerUid) {
    const Gear teamGear = teamGearOf(player);
    const auto powerOf = [&](uint64_t gerID) -> uint64_t {
        const GerData* monster = findMonster(player, gerID);
        if (!monster) return 0;
        GerData copy = *monster;
        return rate(copy, player, teamGear).fightPower;
    };
    if (ownerUid != ItemPosition::trainerOwner) return powerOf(ownerUid);
    uint64_t power = 0;
    for (const uint64_t gerID : lineUpOf(player)) power += powerOf(gerID);
    return power;
}

void serveMonsters(Server& server) {
    // Stats follow what each monster wears, also in what was saved before they did.
    server.onLogin([](Player& player) { player.state<MonsterState>().rateAll(player); });
    server.answer(listMonsters);
    server.answer(describeMonster);
    server.offerPush("new-monster", [](Player& player) { giveMonster(player, surpriseKind); });
    // The whole list again, unasked, as the server sends it when it has put the player's monsters right.
    server.offerPush("monster-list", [](Player& player) { player.push(listMonsters(player, {})); });
}

}  // namespace sandbox
