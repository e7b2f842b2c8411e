// The player's union, for the features that depend on it.
#pragma once

#include "Game/union/data/UnionRecords.h"
#include "sandbox/Player.h"

namespace sandbox {

/// Without `isHasUnion`, and empty, for a player who has none. A change made here is not pushed.
Vey_FamilyInfo& ownUnion(Player& player);
/// The id of the union that the player founds, which no union of the server's list has.
inline constexpr uint32_t foundedUnionID = 100;
/// The union of another server that the union war draws against, and that server.
Vey_FamilyInfo rivalUnion();
uint16_t rivalServer();
/// The task of a worship is the union's: it goes, with a push, when the player leaves the union.
void dropWorshipTask(Player& player);
/// The player takes up a union's invitation: he joins that union, as its push tells the client, unless he
/// is in one, the union is gone or he left one too lately. The result is the invitation's reply's.
uint8_t acceptInvitation(Player& player, std::string_view unionName);
/// Puts down in the union's log what the player has just done there: an entry of that kind, with its second
/// text (what was donated, or the technology).
void noteInUnionLog(Player& player, uint32_t kind, std::string second);
/// What the union's technology of that number adds: in ten-thousandths for a yield, whole for an attribute
/// of the line-up; 0 without one, or without a union.
int32_t technologyBonus(Player& player, uint32_t number);
/// The technologies that raise the attack and the life of every monster of the line-up.
inline constexpr uint32_t attackTechnology = 101, lifeTechnology = 102;

}  // namespace sandbox
