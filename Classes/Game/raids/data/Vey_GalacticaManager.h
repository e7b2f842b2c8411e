// The Galactica raid: its ships, homes and aircraft, and the gas that each camp has gathered.
#pragma once

#include "Common/Lookup.h"
#include "Common/Singleton.h"
#include "Game/raids/data/CampRaidManager.h"
#include "Game/raids/data/GalacticaMessages.h"
#include "Game/raids/data/RaidTables.h"

// Keeps the war's state in maps keyed by id, filled by the private handlers and read through the
// getters. The cs_ methods only send requests; their effects arrive later through the handlers.
class Vey_GalacticaManager final : public Singleton<Vey_GalacticaManager>, public CampRaidManager {
public:
    Vey_GalacticaManager();

    void cs_galatica_info() { requestInfo(); }
    void cs_galatica_sign() { signUp(); }
    void cs_galatica_buy() { goBuy(); }
    void cs_galatica_unrequest() { leaveQueue(); }
    void cs_galatica_war_base_info() { requestWarBaseInfo(); }
    void cs_galatica_self() { requestSelf(); }
    void cs_galatica_mov(int8_t resID) { moveTo(resID); }
    void cs_galatica_mov_stop() { stopMoving(); }
    void cs_galatica_attack(int32_t roleID, int32_t serverID, int8_t resID) {
        attack(roleID, serverID, resID);
    }
    void cs_galatica_dtl(int32_t roleID, int32_t serverID) { requestRoleDetail(roleID, serverID); }
    void cs_galatica_replay(uint64_t replayID) { requestReplay(replayID); }
    void cs_galatica_talk(std::string text) { talk(std::move(text)); }
    void cs_galatica_get_talk() { requestTalk(); }
    void cs_galatica_get_rank() { requestRanks(); }
    void cs_galatica_reborn() { requestRebirth(); }
    void cs_galatica_mov_in(int8_t resID) { sendAndWait(GalaticaMovIn{{resID}}, 20); }

    // Tables

    const Vey_Galactica_EndPoint* getEndPointByTarget(int8_t id) const {
        // Null for an id that the table lacks, as with the other lookups here.
        return valueAt(tables_.endPoints, id);
    }
    const Vey_Galactica_ship* getShipByTarget(int8_t id) const { return valueAt(tables_.ships, id); }

    // The war

    const std::map<int8_t, Vey_GalacticaRes>& getResMap() const { return ships_; }
    // The pointer survives war updates, which change ships in place, but not the next at-war base
    // info, which replaces the map. Look the ship up again instead of storing it.
    Vey_GalacticaRes* getResByResID(int8_t resID) { return valueAt(ships_, resID); }
    const std::map<int8_t, Vey_Galactica_Home>& getHomes() const { return homes_; }
    const Vey_Galactica_Home* getResHomeByTarget(int8_t homeID) const { return valueAt(homes_, homeID); }
    const std::map<RaidPlayerKey, Vey_Galactica_Player>& getMapPlayer() const { return players_; }
    // Bound by the same lifetime as getResByResID: a new base info replaces the player map.
    Vey_Galactica_Player* getPlayerByKey(RaidPlayerKey key) { return valueAt(players_, key); }
    // Null until the base info has brought a player with the own key, so callers must check.
    Vey_Galactica_Player* getSelfPlayer() { return getPlayerByKey(selfKey_); }
    Vey_Galactica_Player* getLastLookPlayer() { return getPlayerByKey(getLastLookKey()); }
    int8_t getMyType() override;
    Point getARebornPoint() const { return attackersBase_; }
    Point getDRebornPoint() const { return defendersBase_; }
    // Both gas counts come from one record, set by the base info and then overwritten by each gas
    // push.
    int32_t getAttackerGas() const { return gas_.attackers; }
    int32_t getDefinederGas() const { return gas_.defenders; }

    /// The last update as it came, strangers included.
    const std::vector<Vey_Galactica_Player_s>& getUpdatePlayer() const { return lastUpdate_.players; }
    // Ids in here may be missing from getResMap, so look each one up before use.
    const std::vector<Vey_Galactica_Mine_s>& getUpdateMine() const { return lastUpdate_.ships; }

private:
    void afterSign(const RaidSignResult& reply) override;
    void afterUnrequest(uint8_t result) override;
    // Called for the base class, which does not know where this raid keeps the player's record.
    void reviveSelf() override;

    void sc_galatica_war_base_info(const GalaticaWarBaseInfoReply& reply);
    void sc_galatica_war_update(const GalaticaWarUpdate& push);
    void sc_galatica_home_mines(const GalaticaHomeMines& push);
    void sc_galatica_attack(const RaidAttackReply& reply);
    void sc_galatica_mov_in(const GalaticaMovInResult& reply);

    GalacticaTables tables_ = GalacticaTables::load();
    std::map<int8_t, Vey_GalacticaRes> ships_;
    std::map<int8_t, Vey_Galactica_Home> homes_;
    // Includes the player's own aircraft, which is found with selfKey_.
    std::map<RaidPlayerKey, Vey_Galactica_Player> players_;
    // Starts from the login so that the own record can be found before the self reply, which then
    // supplies the key that the server uses.
    RaidPlayerKey selfKey_ = loginKey();
    GalaticaGas gas_;
    // Replaced whole by each war update and emptied by an at-war base info, so it never mixes two
    // pushes.
    GalaticaWarUpdate lastUpdate_;
};
