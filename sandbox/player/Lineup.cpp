/*
 * Keeps who stands in the line-up and who stands behind it as a partner, and answers the requests
 * that change either. Both are arrays of monster ids, reached through lineup, which also gives a
 * newcomer a first monster. A placement goes through occupy and a removal through vacate: the id
 * changes first, then the worn items pass on, then the stats are restated, since these follow who
 * stands where. The bonus and power functions below read the same arrays, so power is to be summed
 * after the restatement.
 */
#include "sandbox/player/Lineup.h"

#include "Common/Lookup.h"
#include "Game/monsters/data/GerMessages.h"
#include "Game/monsters/data/GerRules.h"
#include "Game/player/data/TeamTables.h"
#include "sandbox/items/Items.h"
#include "sandbox/monsters/Monsters.h"
#include "sandbox/player/Townsfolk.h"
#include "sandbox/player/Trainer.h"

namespace sandbox {
namespace {

// The failures that the placements share.
constexpr uint8_t badRequest = 2;
constexpr uint8_t noSuchMonster = 3;
constexpr uint8_t sameKindPlaced = 4;
constexpr uint8_t placeLocked = 5;

constexpr uint8_t veteranLieutenantPlaces = 4;
// Both the contents of a newly unlocked place and the base from which refreshCells rolls: a change
// here moves the range of the rolls too.
constexpr LieutenantCells plainCells{.specialID = 101, .atkID = 201, .hpID = 301};

struct LineupState {
    static constexpr auto name = "lineup";
    std::array<uint64_t, teamSize> team{};
    std::array<uint64_t, lieutenantCount> lieutenants{};
    /// Of the places that are unlocked, by position.
    std::map<uint8_t, LieutenantCells> cells;
    // Counted down by refreshCells before it asks for diamonds.
    uint16_t freeRefreshes = 3;

    // The partners take the first two of the four unlocked places; the other two stand open and
    // empty. Anyone else starts with no monsters placed and no place unlocked.
    void start(Player& player) {
        if (!player.isVeteran()) return;
        std::ranges::copy(veteranLineUp, team.begin());
        std::ranges::copy(veteranPartners, lieutenants.begin());
        for (uint8_t position = 1; position <= veteranLieutenantPlaces; ++position)
            cells[position] = plainCells;
    }

    void fields(auto& io) { io(team, lieutenants, cells, freeRefreshes); }
};

// The way to the state for the rest of the code, because it fills an entirely empty team with the
// oldest monster owned. It does so at each call, so a starter chosen after the state was made
// still takes the first position. With no monsters owned the team stays all zeros.
LineupState& lineup(Player& player) {
    auto& state = player.state<LineupState>();
    const std::vector<GerData>& owned = monstersOf(player);
    if (state.team == decltype(state.team){} && !owned.empty()) state.team[0] = owned.front().gerID;
    return state;
}

const TeamTables& teamTables() {
    static const TeamTables tables = TeamTables::load();
    return tables;
}

// Lists the occupied places with the ids of what each monster wears. Positions count from 1 and go
// up before an empty place is skipped, so places 7, 0, 9 give monster 7 at position 1 and monster
// 9 at position 3.
std::vector<TeamPosition> positionsOf(Player& player, std::span<const uint64_t> places) {
    std::vector<TeamPosition> positions;
    for (uint8_t position = 0; const uint64_t gerID : places) {
        ++position;
        if (gerID == 0) continue;
        positions.push_back({gerID, position});
        for (const ItemData& item : itemsWornBy(player, gerID))
            positions.back().itemUIDs.push_back(item.itemUID);
    }
    return positions;
}

/// Puts a monster into a place, where it inherits the equipment. Answers the result code. The team's power
/// is told as `told` says: a caller that tells it itself does so once for the whole change.
uint8_t occupy(Player& player, uint64_t* place, uint64_t gerID, TeamPower told = TeamPower::byCaller) {
    // Looked up before the place is checked, but a null place is reported first, so a request
    // wrong in both ways gets badRequest.
    const GerData* ger = findMonster(player, gerID);
    if (!place) return badRequest;
    if (!ger) return noSuchMonster;
    // The place to be filled is recognised by its address and left out, so a monster may be
    // replaced by another of its kind. Elsewhere a match on kind also catches the very same
    // monster, which keeps one id from standing in two places. Empty places find no monster and
    // don't count.
    const auto isTwin = [&](const uint64_t& otherID) {
        const GerData* other = &otherID == place ? nullptr : findMonster(player, otherID);
        return other && other->typeID == ger->typeID;
    };
    const LineupState& state = lineup(player);
    // Line-up and partners are searched together: a kind that stands as a partner can't also enter
    // the line-up.
    if (findIf(state.team, isTwin) || findIf(state.lieutenants, isTwin)) return sameKindPlaced;
    // The id is written only after every check has passed, and before the restatement, which must
    // see the new arrangement.
    const uint64_t former = std::exchange(*place, gerID);
    if (former) passWornItems(player, former, gerID);
    // Those who stay are rated again too: the partners and the destinies follow who stands where.
    std::vector owners{gerID, ItemPosition::trainerOwner};
    // The one who left is restated as well, having lost its items and its place.
    if (former) owners.push_back(former);
    restateWearers(player, owners, told);
    return teamSuccess;
}

// The place must be occupied; both callers check that first. It is emptied before the items are
// passed to owner 0 and the stats worked out, so that the leaver no longer counts.
void vacate(Player& player, uint64_t& place) {
    const uint64_t former = std::exchange(place, 0);
    passWornItems(player, former, 0);
    restateWearers(player, {former, ItemPosition::trainerOwner});
}

// Exchanges two places of one array, either of which may be empty. The same monsters stand there
// afterwards, so no check for twins is needed, and their items are found by monster id and go
// along.
template <class Reply>
Reply swapPlaces(std::span<uint64_t> places, uint8_t from, uint8_t to) {
    uint64_t* first = elementAt(places, from - 1);
    uint64_t* second = elementAt(places, to - 1);
    if (!first || !second) return {badRequest};
    std::swap(*first, *second);
    return {teamSuccess, from, to};
}

// The occupy call leaves the power untold by default, so it is pushed here, once and only on
// success.
GerStandupResult standUp(Player& player, const GerStandup& request) {
    const uint8_t result =
        occupy(player, elementAt(lineup(player).team, request.position - 1), request.gerID);
    if (result == teamSuccess) pushTeamPower(player);
    return {result, request.position, request.gerID};
}

GerUnloadResult unload(Player& player, const GerUnload& request) {
    auto& team = lineup(player).team;
    uint64_t* place = elementAt(team, request.value - 1);
    if (!place) return {badRequest};
    if (*place == 0) return {noSuchMonster};
    // The place is known to be occupied here, so all others being empty means that this is the
    // last monster. Were it let go, lineup would put the oldest one into the first position at the
    // next call.
    if (std::ranges::count(team, 0u) == teamSize - 1) return {.result = 4};
    vacate(player, *place);
    return {teamSuccess, request.value};
}

GerLieuStandupResult standUpLieutenant(Player& player, const GerLieuStandup& request) {
    LineupState& state = lineup(player);
    // Only unlocked places have cells, so this lookup is the test for the lock.
    if (!state.cells.contains(request.position)) return {placeLocked};
    uint64_t* place = elementAt(state.lieutenants, request.position - 1);
    return {occupy(player, place, request.gerID, TeamPower::whenMoved), request.position, request.gerID};
}

GerLieuDequeueResult dequeueLieutenant(Player& player, const GerLieuDequeue& request) {
    uint64_t* place = elementAt(lineup(player).lieutenants, request.position - 1);
    if (!place) return {badRequest};
    // The request names the monster as well as the place, so one made from an outdated view
    // removes nobody else.
    if (*place == 0 || *place != request.gerID) return {noSuchMonster};
    vacate(player, *place);
    return {teamSuccess, request.position, request.gerID};
}

// Checks for a known place that is still locked, then the level, and spends last, so a refusal
// costs nothing. The cells entry made at the end is what counts as unlocked elsewhere.
GerLieuUntieResult unlockPlace(Player& player, const GerLieuUntie& request) {
    auto& cells = lineup(player).cells;
    const LieutenantNeeds* needs = elementAt(teamTables().lieutenantNeeds, request.value - 1);
    if (!needs || cells.contains(request.value)) return {.result = 4};
    if (trainer(player).level < needs->lockLevel) return {.result = 2};
    if (!spend(player, Currency::reputation, needs->reputation)) return {.result = 3};
    cells[request.value] = plainCells;
    return {teamSuccess, {{request.value, plainCells}}};
}

// Stores the wish and compares it with the former value: locking an open cell finds 0 and
// succeeds, locking it again finds 1 and answers alreadySo. A locked place has no cells and gets
// noSuchCell.
uint8_t setLock(Player& player, const LieutenantCellChoice& choice, bool locked) {
    constexpr uint8_t alreadySo = 2;
    constexpr uint8_t noSuchCell = 3;
    LieutenantCells* cells = valueAt(lineup(player).cells, choice.position);
    uint8_t* lock = cells ? cells->lock(choice.cell) : nullptr;
    if (!lock) return noSuchCell;
    return std::exchange(*lock, locked) == locked ? alreadySo : teamSuccess;
}

GerLieuRefreshCloResult refreshCells(Player& player, const GerLieuRefreshClo& request) {
    LineupState& state = lineup(player);
    LieutenantCells* cells = valueAt(state.cells, request.value);
    if (!cells) return {.result = 2};
    // The row is chosen by the number of locked cells, from 0 to 3. It matters only once the free
    // refreshes are used up; a missing row then refuses the refresh.
    const auto* cost = elementAt(teamTables().lockCosts, cells->lock1 + cells->lock2 + cells->lock3);
    if (state.freeRefreshes > 0) {
        --state.freeRefreshes;
    } else if (!cost || !spend(player, Currency::diamonds, cost->gold)) {
        return {.result = 3};
    }
    // Adds 0 to 4 to the base id, so a special cell ends up between 101 and 105. Rolling from
    // plainCells and not from the present value keeps repeated refreshes within that range.
    const auto roll = [&](uint16_t oneStarID) {
        return static_cast<uint16_t>(oneStarID + player.random(0, 4));
    };
    if (!cells->lock1) cells->specialID = roll(plainCells.specialID);
    if (!cells->lock2) cells->atkID = roll(plainCells.atkID);
    if (!cells->lock3) cells->hpID = roll(plainCells.hpID);
    return {teamSuccess, {request.value, *cells}};
}

void serveLieutenants(Server& server) {
    server.answer([](Player& player, const GerLieuPosList&) {
        // The first row of the needs stands for the whole feature, so the table must not be empty.
        const bool open = trainer(player).level >= teamTables().lieutenantNeeds.front().lockLevel;
        return GerLieuPosListReply{positionsOf(player, lieutenantsOf(player)), open};
    });
    server.answer([](Player& player, const GerLieuInfoList&) {
        GerLieuInfoListReply reply;
        for (const auto& [position, cells] : lineup(player).cells) reply.value.push_back({position, cells});
        return reply;
    });
    server.answer([](Player& player, const GerLieuTieInfo&) {
        GerLieuTieInfoReply reply;
        for (const auto& [position, cells] : lineup(player).cells) reply.value.push_back(position);
        return reply;
    });
    server.answer([](Player& player, const GerLieuRefreshFreeTimes&) {
        return GerLieuRefreshFreeTimesReply{lineup(player).freeRefreshes};
    });
    server.answer([](Player& player, const GerLieuMovePos& request) {
        return swapPlaces<GerLieuMovePosResult>(lineup(player).lieutenants, request.from, request.to);
    });
    server.answer([](Player& player, const GerLieuLockClo& request) {
        return GerLieuLockCloResult{setLock(player, request, true)};
    });
    server.answer([](Player& player, const GerLieuUnlockClo& request) {
        return GerLieuUnlockCloResult{setLock(player, request, false)};
    });
    server.answer(standUpLieutenant);
    server.answer(dequeueLieutenant);
    server.answer(unlockPlace);
    server.answer(refreshCells);
}

}  // namespace

/// An id that is nobody's gets somebody's team, so that any list can be tapped.
Zan_DataTeamCompare teamOf(Player& player, uint32_t roleID) {
    if (roleID == trainer(player).uid) return asTownsperson(player).teamView();
    // Those of other servers are townsfolk as seen from there.
    const Townsperson* known = findTownsperson(roleID);
    if (!known) known = findTownsperson(1'000'000 + roleID % 1'000'000);
    return (known ? *known : townsperson(roleID)).teamView();
}

const std::array<uint64_t, teamSize>& lineUpOf(Player& player) {
    return lineup(player).team;
}

const std::array<uint64_t, lieutenantCount>& lieutenantsOf(Player& player) {
    return lineup(player).lieutenants;
}

// Sums one table row per partner, chosen by the star of its kind and then by its rank. An empty
// place, an unknown kind or a missing row adds nothing.
RankAddTempLete partnersBonus(Player& player) {
    RankAddTempLete sum;
    for (const uint64_t gerID : lieutenantsOf(player)) {
        const GerData* partner = findMonster(player, gerID);
        const GerTemplete* kind = partner ? valueAt(gerTables().templates, partner->typeID) : nullptr;
        const auto* byRank = kind ? valueAt(teamTables().aidAdds, kind->star) : nullptr;
        // The rows are keyed by a single byte; without the range check a rank of 256 would be cut
        // to 0 and find the wrong row.
        if (!byRank || !std::in_range<uint8_t>(partner->quallity)) continue;
        if (const RankAddTempLete* row = valueAt(*byRank, static_cast<uint8_t>(partner->quallity))) {
            sum.attackAdd += row->attackAdd;
            sum.hpAdd += row->hpAdd;
        }
    }
    return sum;
}

// Adds up the stored figures without working them out anew, so a changed monster must be restated
// first.
uint64_t teamPower(Player& player) {
    uint64_t power = 0;
    for (const uint64_t gerID : lineUpOf(player)) {
        if (const GerData* ger = findMonster(player, gerID)) power += ger->fightPower;
    }
    return power;
}

// Sends a figure for each occupied position, not the sum.
void pushTeamPower(Player& player) {
    GerRefreshPower push;
    for (const TeamPosition& entry : positionsOf(player, lineUpOf(player))) {
        if (const GerData* ger = findMonster(player, entry.gerID))
            push.powers.emplace_back(entry.position, ger->fightPower);
    }
    player.push(push);
}

std::vector<FightGerExp> payLineUp(Player& player, uint64_t exp) {
    std::vector<FightGerExp> gains;
    // One point below the table's figure for the trainer's level, the most a monster may hold
    // after a gain.
    const uint64_t most = gerTables().getExpByLevel(trainer(player).level) - 1;
    for (int8_t position = 1; const uint64_t gerID : lineUpOf(player)) {
        GerData* monster = findMonster(player, gerID);
        // The position moves on before any monster is skipped, so the places reported still match
        // the line-up.
        const int8_t place = position++;
        if (!monster || isExperienceGerType(monster->typeID)) continue;
        // The inner minimum keeps the unsigned subtraction from wrapping when a monster is already
        // past the cap. With a cap of 999 and 100 to give, one at 950 gains 49 and one at 1200
        // gains 0.
        const uint64_t gained = std::min(exp, most - std::min(most, monster->exp));
        const uint16_t levelBefore = monster->level;
        monster->exp += gained;
        monster->level = static_cast<uint16_t>(gerTables().calLevelByExp(monster->exp));
        const bool levelledUp = monster->level > levelBefore;
        gains.push_back({place, static_cast<uint32_t>(gained), static_cast<uint8_t>(levelledUp ? 1 : 0)});
        // A monster at the cap is still listed among the gains, with 0, but no update is pushed
        // for it.
        if (gained == 0) continue;
        player.push(GerUpdateExp{monster->gerID, monster->exp});
        // The stats depend on the level, so they are worked out again only when it rose.
        if (levelledUp) updateMonster(player, *monster);
    }
    return gains;
}

void serveLineup(Server& server) {
    // The specialization counts in the figures of the monsters that it raises, so nothing stands apart.
    server.onLogin([](Player& player) { player.push(SpecialFightPowerUpdate{0}); });
    server.answer([](Player& player, const GerPosList&) {
        return GerPosListReply{positionsOf(player, lineUpOf(player))};
    });
    server.answer([](Player& player, const GerMovePos& request) {
        return swapPlaces<GerMovePosResult>(lineup(player).team, request.from, request.to);
    });
    server.answer(standUp);
    server.answer(unload);
    // The first two places change hands, as the player's other device would make them; again undoes it.
    server.offerPush("swing-line-up", [](Player& player) {
        // The reply to a move serves as the push, and the state is swapped as well, so server and
        // client stay in step.
        player.push(swapPlaces<GerMovePosResult>(lineup(player).team, 1, 2));
    });
    server.answer([](Player& player, const GerViewOther& request) {
        return GerViewOtherReply{teamOf(player, request.roleID)};
    });
    server.answer([](Player& player, const TeamViewOther& request) {
        return TeamViewOtherReply{teamOf(player, request.value)};
    });
    serveLieutenants(server);
}

}  // namespace sandbox
