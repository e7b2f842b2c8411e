// The Karos raid: its mines, aircraft and season. Also the player's own aircraft, for all four raids.
#pragma once

#include "Common/Lookup.h"
#include "Common/Singleton.h"
#include "Game/raids/data/CampRaidManager.h"
#include "Game/raids/data/CarlosRoster.h"
#include "Game/raids/data/KarosMessages.h"
#include "Game/raids/data/RaidTables.h"

class Vey_KarosManager final : public Singleton<Vey_KarosManager>, public CampRaidManager {
public:
    Vey_KarosManager();

    void cs_carlos_info() { requestInfo(); }
    void cs_carlos_sign() { signUp(); }
    void cs_carlos_buy() { goBuy(); }
    void cs_carlos_unrequest() { leaveQueue(); }
    void cs_carlos_war_base_info() { requestWarBaseInfo(); }
    void cs_carlos_self() { requestSelf(); }
    void cs_carlos_mov(int8_t mineID) { moveTo(mineID); }
    void cs_carlos_mov_stop() { stopMoving(); }
    void cs_carlos_attack(int32_t roleID, int32_t serverID, int8_t mineID) {
        attack(roleID, serverID, mineID);
    }
    void cs_carlos_role_dtl(int32_t roleID, int32_t serverID) { requestRoleDetail(roleID, serverID); }
    void cs_carlos_replay(uint64_t replayID) { requestReplay(replayID); }
    void cs_carlos_talk(std::string text) { talk(std::move(text)); }
    void cs_carlos_get_talk() { requestTalk(); }
    void cs_carlos_get_rank() { requestRanks(); }
    void cs_carlos_reborn() { requestRebirth(); }
    void cs_carlos_mine_detail(int8_t mineID) { sendAndWait(CarlosMineDetail{{mineID}}); }
    void cs_carlos_ownMine(int8_t mineID) { sendAndWait(CarlosOwnMine{{mineID}}); }
    void cs_carlos_rank_list(KarosSeason season) { sendAndWait(CarlosRankList{{season}}); }
    void cs_carlos_season_info() { sendAndWait(CarlosSeasonInfo{}); }

    // Tables

    const KarosTables& tables() const { return tables_; }
    const Vey_MineTemplete* getMineTempleteBy(int8_t mineID) const { return valueAt(tables_.mines, mineID); }
    const Vey_KarosAirCraftTemplete* getAirCraftTempleteByID(int id) const;

    // The war

    const std::map<int8_t, Vey_Carlos_Mine>& mines() const { return mines_; }
    Vey_Carlos_Mine* getMineBy(int8_t mineID) { return valueAt(mines_, mineID); }
    const std::map<RaidPlayerKey, Vey_Carlos_Player>& players() const { return roster_.all(); }
    Vey_Carlos_Player* getPlayerBy(int32_t roleID, int32_t serverID);
    Vey_Carlos_Player& getMyPlayer() { return roster_.mine(); }
    int8_t getMyType() override { return getMyPlayer().type; }
    Point getAPosition() const { return attackersBase_; }
    Point getDPosition() const { return defendersBase_; }
    int32_t getWinNeedRes() const { return getWinGas(); }
    uint32_t getSeasonEndTime() const { return seasonEndTime_; }

    /// What the last push of each kind has changed.
    const std::vector<RaidPlayerKey>& warUpdatePlayers() const { return warUpdatePlayers_; }
    const std::vector<RaidPlayerKey>& updatePlayers() const { return updatePlayers_; }
    const std::vector<int8_t>& updateMines() const { return updateMines_; }

    /// For the window that opens the mine. Answers it, marked as looked at; null for an unknown one.
    Vey_Carlos_Mine* applyMineDetail(const CarlosMineDetailReply& reply);

    Vey_Carlos_Player* getLastLookPlayer() { return roster_.find(getLastLookKey()); }
    /// The aircraft that the player attacked last, and the tag of its node.
    Vey_Carlos_Player* getLastFightPlayer() { return roster_.find(lastFightKey_); }
    void setLastFightPlayer(RaidPlayerKey key) { lastFightKey_ = key; }
    int getLastFightNodeTag() const { return lastFightNodeTag_; }
    void setLastFightNodeTag(int tag) { lastFightNodeTag_ = tag; }

    // The player's aircraft

    /// The reply raises the aircraft's level; the panel that asked shows it.
    void cs_carlos_plane_uplevel() { send(CarlosPlaneUplevel{}); }
    void cs_carlos_plane_select(int aircraftID);
    void cs_carlos_plane_change_plane(uint64_t itemUID);

    int8_t getSepcailFlyType() const { return specialPlane_.flyType; }
    int8_t getSepcailDisplayType() const { return specialPlane_.displayType; }
    int32_t getTimeValidTime() const { return specialPlane_.validUntil; }
    bool isSpecialPlaneOn() const;

    /// Uses the item unless a special aircraft is on already.
    void activateSpecialPlane(uint64_t itemUID);
    /// Tells the server only of an aircraft that the player may fly and does not fly yet.
    void choosePlane(int aircraftID);

private:
    void afterSign(const RaidSignResult& reply) override;
    void reviveSelf() override { getMyPlayer().rebornSec = 0; }

    void sc_carlos_buy(const CarlosBuyResult& reply);
    void sc_carlos_war_base_info(const CarlosWarBaseInfoReply& reply);
    void sc_carlos_self(const Vey_Carlos_Player& self);
    void sc_carlos_update(const CarlosUpdate& push);
    void sc_carlos_season_info(const CarlosSeasonInfoReply& reply);
    void sc_carlos_plane_change_plane(const CarlosPlaneChangePlaneResult& reply);
    void sc_carlos_plane_uplevel(const CarlosPlaneUplevelResult& reply);
    Vey_Carlos_Mine* updateMine(Vey_Carlos_Mine change);

    KarosTables tables_ = KarosTables::load();
    std::map<int8_t, Vey_Carlos_Mine> mines_;
    CarlosRoster roster_;
    std::vector<RaidPlayerKey> warUpdatePlayers_;
    std::vector<RaidPlayerKey> updatePlayers_;
    std::vector<int8_t> updateMines_;
    RaidPlayerKey lastFightKey_ = 0;
    int lastFightNodeTag_ = 0;
    uint32_t seasonEndTime_ = 0;
    CarlosSpecialPlane specialPlane_;
};
