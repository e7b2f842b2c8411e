// What the windows of other features know of the members of the player's own union and ask of it, beside
// whether he is in one (unionMembership.h). The union defines these.
#pragma once

#include <vector>

#include "Game/player/data/UnionMember.h"

/// The member of the player's union with that role id; null when there is none or the player is in no union.
const Vey_FamilyMember* ownUnionMember(uint32_t roleID);

/// The members of the union's record, in the server's order.
const std::vector<Vey_FamilyMember>& ownUnionMembers();

/// Keeps when the player last invited the member to a party.
void noteOwnUnionMemberInvited(uint32_t roleID, uint32_t time);

/// Asks the server to invite the player of that role id into the player's union.
void inviteIntoOwnUnion(uint32_t roleID);
