// A player's monsters, for every feature of the sandbox that gives, takes or looks at one.
#pragma once

#include "Game/monsters/data/GerData.h"
#include "Game/monsters/data/GerTables.h"
#include "sandbox/Player.h"

namespace sandbox {

/// The veteran's strongest, in the order of the line-up, and two that are fit to be partners.
inline constexpr uint64_t veteranLineUp[] = {2001, 2002, 2003, 2004, 2005, 2006};
inline constexpr uint64_t veteranPartners[] = {2007, 2008};

const GerTables& gerTables();

/// A monster that nobody owns, for opponents and other players' teams. Its stats fit its level and rank.
GerData makeMonster(uint16_t typeID, uint16_t rank = 0, uint16_t level = 1);

/// Never an experience card. 0 when the star has no other kind.
uint16_t randomMonsterKind(Player& player, int star, uint16_t except = 0);

/// Oldest first. A newcomer has none until the starter is chosen.
const std::vector<GerData>& monstersOf(Player& player);
/// Null when the player has no such monster. Good until one is given or taken.
GerData* findMonster(Player& player, uint64_t gerID);
/// The ids of so many untrained monsters of a kind; fewer when there are not enough.
std::vector<uint64_t> spareMonsters(Player& player, uint16_t typeID, size_t count, uint64_t except = 0);

/// Pushes the new monsters and their handbook picture. Answers the id of the first, or 0 for no such kind.
uint64_t giveMonster(Player& player, uint16_t typeID, uint16_t rank = 0, uint16_t level = 1, int count = 1);
/// Pushes their removal.
void takeMonsters(Player& player, const std::vector<uint64_t>& gerIDs);
/// For a reply that makes the client remove them itself.
void takeMonstersSilently(Player& player, const std::vector<uint64_t>& gerIDs);
/// After a change of level or rank: works out the stats anew and pushes them.
void updateMonster(Player& player, GerData& monster);
/// After a change to what a monster wears, or after it has come into the line-up or left it, which gives
/// it or takes what the trainer wears: its stats anew, and the team's power when it fields. For the
/// trainer, those of the line-up whose stats his pieces move. Nothing for an owner that is gone.
void restateWearer(Player& player, uint64_t ownerUid);
/// Who tells the team's power after a restatement.
enum class TeamPower { whenMoved, byCaller };
/// The same for several at once, as one request changes them: each monster is worked out and told once,
/// and the team's power once, unless the caller tells it itself, as a change of the line-up does.
void restateWearers(Player& player, const std::vector<uint64_t>& owners,
                    TeamPower told = TeamPower::whenMoved);
/// After a change to what counts for every monster of the line-up, such as a magic book's bonus: those
/// whose stats move are told, then the team's power. When the change also moves the detailed figures, every
/// monster of the line-up is told, so that none keeps the figures it had.
void restateLineUp(Player& player, bool detailsMoved = false);
/// A monster's fight power by what it wears now, or for the trainer the line-up's, without telling.
uint64_t wornPower(Player& player, uint64_t ownerUid);

}  // namespace sandbox
