/*
 * Four tables tell the shared aircraft how each raid finds a player, names the own one, stops him,
 * starts a fight and reacts to an arrival. Each find copies a manager's record into a RaidFlyer,
 * so the aircraft reads one shape whatever the raid stores. Changes go the other way: the stop and
 * arrival functions write into the manager's records, not into the copy they were handed. Karos
 * and Dragon share one player type and fly lines to a stored end; Galactica and Twins chase their
 * goal and store a single position.
 */
#include "Game/raids/view/map/RaidAircrafts.h"

#include "Common/net/SocketClient.h"
#include "Game/raids/data/Vey_DragonManager.h"
#include "Game/raids/data/Vey_GalacticaManager.h"
#include "Game/raids/data/Vey_KarosManager.h"
#include "Game/raids/data/Vey_TwinsManager.h"
#include "Game/ui/Zan_Message.h"

namespace {

using enum DragonIslandState;

/// The Karos and Dragon players and the Galactica's carry the same fields but for where a course ends.
template <class Player>
RaidFlyer flyerOf(const Player& player, Point end) {
    return {.key = player.key(),
            .roleID = player.roleID,
            .serverID = player.serverID,
            .name = player.name,
            .fly = player.fly,
            .camp = player.type,
            .blood = player.blood,
            .start = player.startPos,
            .end = end,
            .goal = player.targetID,
            .startSec = player.startSec,
            .rebornSec = player.rebornSec};
}

RaidFlyer flyerOf(const Vey_Carlos_Player& player) {
    return flyerOf(player, player.endPos);
}

/// The Karos and Dragon wars keep the player apart from the others.
template <class Raid>
std::optional<RaidFlyer> findCarlos(Raid& raid, RaidPlayerKey key) {
    // The map is searched first, so its entry wins if the own player is listed there as well. The
    // separate own record answers only when the key is missing from the map.
    const auto& players = raid.players();
    const auto player = players.find(key);
    if (player != players.end()) return flyerOf(player->second);
    if (key == raid.getMyPlayer().key()) return flyerOf(raid.getMyPlayer());
    return std::nullopt;
}

// Turns a manager's nullable pointer into an optional. The conversion comes in as a lambda because
// flyerOf is overloaded, and a bare overloaded name can't be deduced for an auto parameter.
template <class Player>
std::optional<RaidFlyer> found(const Player* player, auto convert) {
    if (!player) return std::nullopt;
    return convert(*player);
}

// Karos

Vey_KarosManager& karos() {
    return *Vey_KarosManager::getInstance();
}

RaidPlayerKey myKarosKey() {
    return karos().getMyPlayer().key();
}

// Start and end both become the stopping point, which leaves a line of no length. With the goal at
// 0 the player heads for nothing.
void stopOwnCarlos(Vey_Carlos_Player& me, Point here) {
    me.startPos = me.endPos = here;
    me.targetID = 0;
    me.startSec = 0;
}

// Compares the mine with the start, not the end, so an aircraft still under way doesn't count as
// inside. It becomes true after landing, once karosArrived has moved startPos to endPos.
bool insideMine(const RaidFlyer& flyer) {
    const Vey_Carlos_Mine* mine = karos().getMineBy(static_cast<int8_t>(flyer.goal));
    return mine && mine->pos == flyer.start;
}

// A player shot down can't attack until the server clock has passed his rebornSec: with rebornSec
// 100, a tap at second 100 does nothing and one at 101 sends the attack.
void karosFight(const RaidAircraft& aircraft, const RaidFlyer& target) {
    if (karos().getMyPlayer().rebornSec >= static_cast<int32_t>(SocketClient::getInstance()->getServerTime()))
        return;
    karos().setLastFightNodeTag(aircraft.getTag());
    karos().setLastFightPlayer(target.key);
    karos().cs_carlos_attack(target.roleID, target.serverID, static_cast<int8_t>(target.goal));
}

void karosArrived(RaidAircraft& aircraft, const RaidFlyer& flyer, bool justLanded) {
    Vey_Carlos_Mine* mine = karos().getMineBy(static_cast<int8_t>(flyer.goal));
    if (!mine) return;
    // Runs for a landing only. A call for an aircraft already at rest must not raise the mine's
    // count a second time.
    if (justLanded) {
        if (Vey_Carlos_Player* player = karos().getPlayerBy(flyer.roleID, flyer.serverID))
            player->startPos = player->endPos;
        int8_t& count = flyer.camp == RaidCamp::defenders ? mine->defenderNum : mine->attackerNum;
        ++count;
        aircraft.setVisible(false);
    }
    // lastLook limits the detail request to one until something clears it. The flyer is a copy
    // made earlier, so the startPos written above doesn't show in it; its end is what is compared
    // with the mine.
    if (aircraft.isMine() && !mine->lastLook && mine->pos == flyer.end) {
        mine->lastLook = true;
        karos().cs_carlos_mine_detail(mine->targID);
    }
}

// Dragon

Vey_DragonManager& dragon() {
    return *Vey_DragonManager::getInstance();
}

/// An aircraft waits inside an island whose boss it can fight.
bool insideIsland(const RaidFlyer& flyer) {
    const Vey_Dragon_island* island = dragon().getDragonIslandBy(flyer.goal);
    if (!island || island->pos != flyer.start) return false;
    // The big boss's island counts as fightable in a different state from the others: bigBossOpen
    // rather than bossAlive.
    const DragonIslandState fightable =
        island->targID == Vey_Dragon_island::bigBossID ? bigBossOpen : bossAlive;
    return island->islandState == fightable;
}

// A landing clears the island's lastLook before toDetail runs. In the reverse order, a mark left
// by an earlier visit would hold back the detail request.
void dragonArrived(RaidAircraft& aircraft, const RaidFlyer& flyer, bool justLanded) {
    Vey_Dragon_island* island = dragon().getDragonIslandBy(flyer.goal);
    if (justLanded) {
        if (Vey_Carlos_Player* player = dragon().getPlayerBy(flyer.roleID, flyer.serverID))
            player->startPos = player->endPos;
        if (island) island->lastLook = false;
    }
    // The cast is unchecked, so an aircraft using dragonAircraft has to be a
    // Vey_NodeDragonAirCraft.
    if (aircraft.isMine()) static_cast<Vey_NodeDragonAirCraft&>(aircraft).toDetail();
}

// Galactica

Vey_GalacticaManager& galactica() {
    return *Vey_GalacticaManager::getInstance();
}

// No separate end is used here: the start fills both fields, as a chase follows the goal's point
// instead.
RaidFlyer flyerOf(const Vey_Galactica_Player& player) {
    return flyerOf(player, player.startPos);
}

void galacticaFight(const RaidAircraft&, const RaidFlyer& target) {
    const Vey_GalacticaRes* ship = galactica().getResByResID(static_cast<int8_t>(target.goal));
    const Vey_Galactica_Player* me = galactica().getSelfPlayer();
    if (ship && me) {
        // Only the own camp's seats on the target's ship are searched. Not being seated, or a
        // missing ship or own record, leads to the message below instead of an attack.
        const auto& aboard = me->type == RaidCamp::attackers ? ship->attackers : ship->defenders;
        const bool there =
            std::ranges::any_of(aboard, [&](const auto& seat) { return seat.key() == me->key(); });
        if (there)
            return galactica().cs_galatica_attack(target.roleID, target.serverID,
                                                  static_cast<int8_t>(target.goal));
    }
    Zan_Message::showMessage("您还未到达此资源点");
}

// Twins

Vey_TwinsManager& twins() {
    return *Vey_TwinsManager::getInstance();
}

// One stored position serves as start and end. Camp and rebornSec keep their default of 0.
RaidFlyer flyerOf(const Vey_Twins_Player& player) {
    return {.key = player.key(),
            .roleID = player.roleID,
            .serverID = player.serverID,
            .name = player.name,
            .fly = player.fly,
            .blood = player.blood,
            .start = player.pos,
            .end = player.pos,
            .goal = player.mineID,
            .startSec = player.startSec};
}

}  // namespace

// The aircraft holds its look by reference, so these tables live at namespace scope and outlast
// any node. Motion isn't named here and stays at line.
const RaidAircraftLook karosAircraft{
    .raid = RaidKind::karos,
    .className = "Vey_NodeKarosAirCraft",
    .panelFile = "ccbfiles/obj_megawar_aircraftopen.ccbi",
    .hasCamps = true,
    .find = [](RaidPlayerKey key) { return findCarlos(karos(), key); },
    .myKey = myKarosKey,
    .stopAt = [](Point here) { stopOwnCarlos(karos().getMyPlayer(), here); },
    .fight = karosFight,
    .insideGoal = insideMine,
    .arrived = karosArrived,
};

// With fight left null, this raid has no Fight button. hasCamps stays false even though flyerOf
// still copies the player's type into camp.
const RaidAircraftLook dragonAircraft{
    .raid = RaidKind::dragon,
    .className = "Vey_NodeDragonAirCraft",
    .panelFile = "ccbfiles/obj_dragon_aircraftopen.ccbi",
    .find = [](RaidPlayerKey key) { return findCarlos(dragon(), key); },
    .myKey = [] { return dragon().getMyPlayer().key(); },
    .stopAt = [](Point here) { stopOwnCarlos(dragon().getMyPlayer(), here); },
    .insideGoal = insideIsland,
    .arrived = dragonArrived,
};

const RaidAircraftLook galacticaAircraft{
    .raid = RaidKind::galactica,
    .className = "Vey_NodeGalactiaAirCraft",
    .panelFile = "ccbfiles/obj_megawar_aircraftopen.ccbi",
    .motion = RaidMotion::chase,
    .hasCamps = true,
    .stopShownAtOnce = true,
    .find =
        [](RaidPlayerKey key) {
            return found(galactica().getPlayerByKey(key), [](const auto& p) { return flyerOf(p); });
        },
    .myKey =
        [] {
            // There may be no own record; key 0 then stands for nobody.
            const Vey_Galactica_Player* me = galactica().getSelfPlayer();
            return me ? me->key() : RaidPlayerKey{0};
        },
    .stopAt =
        [](Point here) {
            if (Vey_Galactica_Player* me = galactica().getSelfPlayer()) {
                me->startPos = here;
                me->startSec = 0;
                me->targetID = 0;
            }
        },
    .fight = galacticaFight,
};

// Chases like Galactica, but without camps or a Fight button.
const RaidAircraftLook twinsAircraft{
    .raid = RaidKind::twins,
    .className = "Vey_NodeTwinsAIrCraft",
    .panelFile = "ccbfiles/obj_megawar_aircraftopen.ccbi",
    .motion = RaidMotion::chase,
    .stopShownAtOnce = true,
    .find =
        [](RaidPlayerKey key) {
            return found(valueAt(twins().players(), key), [](const auto& p) { return flyerOf(p); });
        },
    .myKey =
        [] {
            const Vey_Twins_Player* me = twins().getMyPlayer();
            return me ? me->key() : RaidPlayerKey{0};
        },
    .stopAt =
        [](Point here) {
            if (Vey_Twins_Player* me = twins().getMyPlayer()) {
                me->pos = here;
                me->startSec = 0;
                me->mineID = 0;
            }
        },
};

// Asks the server for the island's details, or to activate it, when the own record ends exactly at
// its goal island. The record is looked up afresh, so it includes the startPos that dragonArrived
// has just changed.
void Vey_NodeDragonAirCraft::toDetail() {
    const std::optional<RaidFlyer> me = getPlayerData();
    if (!me) return;
    Vey_Dragon_island* island = dragon().getDragonIslandBy(me->goal);
    if (!island || island->pos != me->end) return;
    const bool big = island->targID == Vey_Dragon_island::bigBossID;
    if (big ? island->islandLastState == bigBossOpen : island->islandState == bossAlive) {
        if (island->lastLook) return;
        island->lastLook = true;
        return dragon().cs_carlos_relic_island_detail(island->targID);
    }
    // Once its boss is defeated, insideIsland no longer holds for the island, so the aircraft is
    // shown again before activation is requested. The big boss's island never gets this far.
    if (!big && island->islandState == bossDefeated && dragon().getbActivate()) {
        setVisible(true);
        dragon().cs_carlos_relic_active(island->targID);
    }
}
