/*
 * Builds one full team record for a role id, from the player's own state when the id is his and
 * from the townsfolk otherwise. Both paths fill the same fields, and teamDetailOf then sets the
 * two bonuses on whichever came back. Monsters, places and items travel as separate lists tied
 * together by monster id, so an id must agree across all three. Two request types are answered
 * from the same function.
 */
#include "sandbox/pvp/TeamDetails.h"

#include "Game/items/data/ItemType.h"
#include "Game/player/data/TeamMessages.h"
#include "sandbox/Server.h"
#include "sandbox/items/Items.h"
#include "sandbox/monsters/Monsters.h"
#include "sandbox/player/Lineup.h"
#include "sandbox/player/Townsfolk.h"
#include "sandbox/player/Trainer.h"

namespace sandbox {
namespace {

/// In hundredths of a percent.
constexpr uint16_t attackBonus = 1250, lifeBonus = 800;

void addWorn(TeamDetail& team, Player& player, uint64_t owner) {
    for (const ItemData& item : itemsWornBy(player, owner)) team.items.push_back({item});
}

TeamDetail ownDetail(Player& player) {
    const RoleRecord& role = trainer(player);
    TeamDetail team{.roleID = role.uid, .name = role.name, .sex = role.sex, .roleLevel = role.level};
    const auto& lineUp = lineUpOf(player);
    // A line-up slot without a monster is skipped but still counts: with the second of three slots
    // empty, the places sent are 1 and 3.
    for (size_t index = 0; index < lineUp.size(); ++index) {
        const GerData* ger = findMonster(player, lineUp[index]);
        if (!ger) continue;
        team.monsters.push_back(*ger);
        team.places.push_back({ger->gerID, static_cast<uint8_t>(index + 1)});
        addWorn(team, player, ger->gerID);
    }
    // The trainer's own equipment goes into the same list, told apart by its owner id.
    addWorn(team, player, ItemPosition::trainerOwner);
    for (const uint64_t gerID : lieutenantsOf(player)) {
        if (const GerData* ger = findMonster(player, gerID)) team.lieutenantTypes.push_back(ger->typeID);
    }
    team.headId = role.head;
    team.titleId = role.title;
    return team;
}

/// The strongest wear more of a better set, the last of the team least.
TeamDetail townspersonDetail(const Townsperson& person) {
    TeamDetail team{
        .roleID = person.roleId, .name = person.name, .sex = person.sex(), .roleLevel = person.level};
    constexpr uint16_t sets[] = {10719, 10601, 10501, 10401};
    // The tens digit of the role id picks the set, and 3 to 9 share the last: id 1027 gives 27 /
    // 10 = 2, so parts count up from 10501.
    const uint16_t firstPart = sets[std::min<size_t>(3, (person.roleId % 100) / 10)];
    for (size_t slot = 0; slot < person.team.size(); ++slot) {
        const Vey_GerView& view = person.team[slot];
        GerData ger = makeMonster(view.typeID, view.rank, view.level);
        // The last digit of the id carries the slot, which the place below is read back from: role
        // 1027 in slot 2 gives 10272, and 10272 % 10 + 1 is place 3. This holds for slots 0 to 9.
        ger.gerID = uint64_t{person.roleId} * 10 + slot;
        team.monsters.push_back(ger);
        for (uint8_t part = 0; part < teamSize - slot; ++part) {
            team.items.push_back({{.itemUID = ger.gerID * 10 + part,
                                   .itemID = static_cast<uint16_t>(firstPart + part),
                                   .itemLevel = static_cast<uint16_t>(view.level / 2),
                                   .itemRank = static_cast<uint8_t>(view.rank / 2),
                                   .itemGerID = ger.gerID,
                                   .itemPos = static_cast<uint8_t>(part + 1)}});
        }
    }
    // Shown in reverse: the places put them right again.
    std::ranges::reverse(team.monsters);
    for (const GerData& ger : team.monsters)
        team.places.push_back({ger.gerID, static_cast<uint8_t>(ger.gerID % 10 + 1)});
    team.items.push_back({{.itemUID = uint64_t{person.roleId} * 100,
                           .itemID = 13404,
                           .itemLevel = 20,
                           .itemGerID = ItemPosition::trainerOwner,
                           .itemPos = ItemPosition::trainerEquipment[0]}});
    team.headId = person.head;
    team.titleId = person.title;
    return team;
}

}  // namespace

TeamDetail teamDetailOf(Player& player, uint32_t roleID) {
    TeamDetail team;
    if (roleID == trainer(player).uid) {
        team = ownDetail(player);
    } else {
        // An unknown id is used as an index into the town, so the caller gets a team either way.
        const Townsperson* known = findTownsperson(roleID);
        team = townspersonDetail(known ? *known : townsperson(roleID));
    }
    team.attackBonus = attackBonus;
    team.lifeBonus = lifeBonus;
    return team;
}

void serveTeamDetails(Server& server) {
    server.answer([](Player& player, const GerViewOtherDtl& request) {
        return GerViewOtherDtlReply{teamDetailOf(player, request.roleID)};
    });
    server.answer([](Player& player, const TeamViewOtherDtl& request) {
        return TeamViewOtherDtlReply{teamDetailOf(player, request.value)};
    });
}

}  // namespace sandbox
