/*
 * Applies the server's Galactica messages to maps of ships, homes and players. The war base info
 * fills the maps, and later updates change only entries that are already there. The player's own
 * record has no separate copy: the self reply gives just a key, and lookups go through the player
 * map.
 */
#include "Game/raids/data/Vey_GalacticaManager.h"

#include "Common/xml/Table.h"
#include "Game/ui/Zan_Message.h"

Vey_GalacticaManager::Vey_GalacticaManager() : CampRaidManager(galacticaRaid, ReplayType::galactica) {
    listen(galacticaRaid.buy.reply, &Vey_GalacticaManager::sc_buy);
    listen(&Vey_GalacticaManager::sc_galatica_war_base_info);
    listen<GalaticaSelfReply>([this](const auto& self) {
        selfKey_ = self.key();
        afterSelf();
    });
    listen<GalaticaGas>([this](const auto& gas) { gas_ = gas; });
    listen(&Vey_GalacticaManager::sc_galatica_war_update);
    listen(&Vey_GalacticaManager::sc_galatica_home_mines);
    listen<RaidResult>(galacticaRaid.move.reply,
                       [](const auto& reply) { Zan_Message::showResult(raidMoveFailures, reply.result); });
    listen(galacticaRaid.attack.reply, &Vey_GalacticaManager::sc_galatica_attack);
    listen(&Vey_GalacticaManager::sc_galatica_mov_in);
}

// Result 0 also clears the end flag. Result 9 leaves the signed flag as it was, since it tells
// nothing new about it; other results set the flag by their presence in galacticaSignedResults.
void Vey_GalacticaManager::afterSign(const RaidSignResult& reply) {
    constexpr uint8_t newlySigned = 0, tooSoon = 9;
    if (reply.result == newlySigned) setIsEnd(false);
    if (reply.result != tooSoon) setIsSign(contains(galacticaSignedResults, reply.result));
}

void Vey_GalacticaManager::afterUnrequest(uint8_t result) {
    constexpr uint8_t left = 0;
    if (result == left) endWar();
}

int8_t Vey_GalacticaManager::getMyType() {
    const Vey_Galactica_Player* self = getSelfPlayer();
    // Type 0 stands in while the map has no record of the player, as before the first base info.
    return self ? self->type : 0;
}

void Vey_GalacticaManager::reviveSelf() {
    // Changes the local record only, and does nothing if it is absent.
    if (Vey_Galactica_Player* self = getSelfPlayer()) self->rebornSec = 0;
}

void Vey_GalacticaManager::sc_galatica_war_base_info(const GalaticaWarBaseInfoReply& reply) {
    setLastLookKey(0);
    endTime_ = reply.endTime;
    answerSignUp(reply.result == raidAtWar);
    // Outside a war the flags are reset and the maps keep their former content.
    if (reply.result != raidAtWar) {
        setIsInWar(false);
        setIsEnd(false);
        setIsHasShow(false);
        return;
    }
    enterWar();
    attackersBase_ = reply.attackersBase;
    defendersBase_ = reply.defendersBase;
    ships_ = indexBy(&Vey_GalacticaRes::resID, reply.ships);
    homes_ = indexBy(&Vey_Galactica_Home::homeID, reply.homes);
    players_ = byPlayerKey(reply.players);
    gas_ = reply.gas;
    // Drops the last push, whose changes belong to the state just replaced.
    lastUpdate_ = {};
}

void Vey_GalacticaManager::sc_galatica_war_update(const GalaticaWarUpdate& push) {
    // Kept before filtering, so the getters also return entries that match nothing in the maps.
    lastUpdate_ = push;
    for (const Vey_Galactica_Player_s& change : push.players) {
        if (Vey_Galactica_Player* player = getPlayerByKey(change.key())) player->update(change);
    }
    for (const Vey_Galactica_Mine_s& change : push.ships) {
        if (Vey_GalacticaRes* ship = getResByResID(change.resID)) ship->update(change);
    }
}

void Vey_GalacticaManager::sc_galatica_home_mines(const GalaticaHomeMines& push) {
    for (const auto& [homeID, mineIDs] : push.homes) {
        // The push carries a home's full list, which replaces the old one; unknown homes are
        // skipped.
        if (Vey_Galactica_Home* home = valueAt(homes_, homeID)) home->mineIDs = mineIDs;
    }
}

void Vey_GalacticaManager::sc_galatica_attack(const RaidAttackReply& reply) {
    // Clearing comes first, or it would take the refusal text away as well.
    Zan_Message::removeALLMessage();
    if (!reply.fought()) return showRaidAttackRefusal(reply.result);
    startBattle(FightKind::winOrLose, {.fight = reply.fight});
}

void Vey_GalacticaManager::sc_galatica_mov_in(const GalaticaMovInResult& reply) {
    Zan_Message::removeALLMessage();
    Zan_Message::showResult(galaticaMovInTexts, reply.result);
}
