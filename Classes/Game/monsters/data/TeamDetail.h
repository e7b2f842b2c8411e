// Another trainer's whole line-up as the server details it: every monster with what it wears, their
// places, the lieutenants and the trainer. The team comparison's cards and the emperor's showcase read it.
#pragma once

#include "Game/monsters/data/ViewedLineUp.h"

struct TeamDetailPlace {
    uint64_t gerID = 0;
    /// 1 to 6.
    uint8_t place = 0;
    void fields(auto& io) { io(gerID, place); }
};

struct TeamDetail {
    uint32_t roleID = 0;
    std::string name;
    uint8_t sex = 0;
    uint16_t roleLevel = 0;
    /// All that came; only the first six have a place.
    std::vector<GerData> monsters;
    std::vector<WornItemRecord> items;
    std::vector<TeamDetailPlace> places;
    /// In hundredths of a percent.
    uint16_t attackBonus = 0;
    uint16_t lifeBonus = 0;
    std::vector<uint16_t> lieutenantTypes;
    uint32_t headId = 0;
    uint8_t titleId = 0;
    uint32_t trainerId = 0;
    uint32_t specialization = 0;
    uint32_t skinId = 0;

    void fields(auto& io) {
        io(roleID, name, sex, roleLevel, wire::Unused{8}, monsters, items, places, attackBonus, lifeBonus);
        io(lieutenantTypes, headId, titleId, trainerId, specialization, skinId);
    }
};

using GerViewOtherDtlReply = RecordMessage<10443, TeamDetail>;
using TeamViewOtherDtlReply = RecordMessage<13530, TeamDetail>;

/// The monsters in their places, the empty places left out, each wearing its items; the trainer with his.
/// An item at a position that nothing has, or of a monster that is not in the team, is dropped, and so is a
/// place that names no monster of the team or lies outside the six.
ViewedLineUp viewedLineUpOf(const TeamDetail& team);

/// The index of the first monster of that template, or the number of monsters when none is.
int startIndexOf(const ViewedLineUp& lineUp, uint16_t typeID);
