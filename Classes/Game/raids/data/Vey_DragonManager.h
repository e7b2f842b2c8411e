// The Dragon raid: its islands, aircraft, damage records and reward boxes.
#pragma once

#include "Common/Lookup.h"
#include "Common/Singleton.h"
#include "Game/raids/data/BossRaidManager.h"
#include "Game/raids/data/CarlosRoster.h"
#include "Game/raids/data/DragonMessages.h"
#include "Game/raids/data/RaidTables.h"

class Vey_DragonManager final : public Singleton<Vey_DragonManager>, public BossRaidManager {
public:
    Vey_DragonManager();

    void cs_carlos_relic_info() { requestInfo(); }
    void cs_carlos_relic_sign(uint8_t difficulty) { signUp(difficulty); }
    void cs_carlos_relic_buy() { goBuy(); }
    void cs_carlos_relic_unrequest() { leaveQueue(); }
    void cs_carlos_relic_war_base_info() { requestWarBaseInfo(); }
    void cs_carlos_relic_self() { requestSelf(); }
    void cs_carlos_relic_mov(int32_t islandID) { ask(dragonRaid.move, RaidValue{islandID}); }
    void cs_carlos_relic_mov_stop() { stopMoving(); }
    void cs_carlos_relic_attack(int32_t islandID) { ask(dragonRaid.attack, RaidValue{islandID}); }
    void cs_carlos_relic_role_dtl(int32_t roleID, int32_t serverID) { requestRoleDetail(roleID, serverID); }
    void cs_carlos_relic_talk(std::string text) { talk(std::move(text)); }
    void cs_carlos_relic_get_talk() { requestTalk(); }
    void cs_carlos_relic_open_reward_box(uint8_t box) { openRewardBox(box); }
    void cs_carlos_relic_island_detail(int32_t islandID) { sendAndWait(CarlosRelicIslandDetail{{islandID}}); }
    void cs_carlos_relic_active(int32_t islandID);

    // Tables. A nature counts by its low 8 bits, so a trainer's specialization serves as one.

    const DragonTables& tables() const { return tables_; }
    const Vey_DragonAirCraftTemplete* getAirCraftTempleteByID(int id) const;
    const Vey_DragonIslandTemplete* getDragonIslandTempleteByNatureType(int nature) const;
    /// The frame of a nature's icon.
    const std::string* getNatualImageByType(int nature) const;

    // The war. An island's id counts by its low 8 bits.

    const std::map<int8_t, Vey_Dragon_island>& islands() const { return islands_; }
    Vey_Dragon_island* getDragonIslandBy(int32_t islandID);
    /// Whether a tap on the island does anything.
    bool getCanClick(int32_t islandID);
    const std::map<RaidPlayerKey, Vey_Carlos_Player>& players() const { return roster_.all(); }
    Vey_Carlos_Player* getPlayerBy(int32_t roleID, int32_t serverID);
    Vey_Carlos_Player& getMyPlayer() { return roster_.mine(); }
    Vey_Carlos_Player* getLastLookPlayer() { return roster_.find(getLastLookKey()); }
    const std::map<RaidPlayerKey, Vey_Dragon_Role>& roles() const { return roles_; }
    const Vey_Dragon_Role* getDragonRoleBy(int32_t roleID, int32_t serverID) const;

    /// What the last push of each kind has changed.
    const std::vector<RaidPlayerKey>& warUpdatePlayers() const { return warUpdatePlayers_; }
    const std::vector<RaidPlayerKey>& updatePlayers() const { return updatePlayers_; }
    const std::vector<int32_t>& updateIslands() const { return updateIslands_; }

    /// For the window that opens the island. Answers it, marked as looked at; null for an unknown one.
    Vey_Dragon_island* applyIslandDetail(const CarlosRelicIslandDetailReply& reply);

    int8_t getStatus() const { return status_; }
    int getAttack() const { return bonus_.attack; }
    int getDamage() const { return bonus_.damage; }
    /// When the big boss's present stage ends; 0 when there is none.
    int32_t getBigBossEndTime() const { return bigBossEndTime_; }
    int32_t getBigBossEndTimeLong() const { return bigBossEndTimeLong_; }
    /// The last attack ended the war.
    bool getEndWar() const { return endWar_; }
    /// The player wants to activate an island, and the request has yet to go out.
    bool getbActivate() const { return wantsToActivate_; }
    void setbActivate(bool wanted) { wantsToActivate_ = wanted; }

    // Rewards

    std::span<Vey_DragonReward> getRewardArray() { return boxes_; }
    bool isShowReward() const override;

private:
    void sc_carlos_relic_info(const CarlosRelicInfoReply& reply);
    void sc_carlos_relic_buy(const CarlosRelicBuyResult& reply);
    void sc_carlos_relic_war_base_info(const CarlosRelicWarBaseInfoReply& reply);
    void sc_carlos_relic_self(const Vey_Carlos_Player& self);
    void sc_carlos_relic_war_update(const CarlosRelicWarUpdate& push);
    void sc_carlos_relic_update(const CarlosRelicUpdate& push);
    void sc_carlos_relic_attack(const CarlosRelicAttackReply& reply);
    void sc_carlos_relic_active(const CarlosRelicActiveResult& reply);
    void sc_carlos_relic_war_end(const CarlosRelicWarEnd& push);
    void storeNextPurchase(int32_t price, int32_t left);
    Vey_Dragon_island* updateIsland(Vey_Dragon_island change);

    DragonTables tables_ = DragonTables::load();
    std::map<int8_t, Vey_Dragon_island> islands_;
    CarlosRoster roster_;
    std::map<RaidPlayerKey, Vey_Dragon_Role> roles_;
    std::vector<RaidPlayerKey> warUpdatePlayers_;
    std::vector<RaidPlayerKey> updatePlayers_;
    std::vector<int32_t> updateIslands_;
    std::vector<Vey_DragonReward> boxes_;
    DragonBonus bonus_;
    int32_t bigBossEndTime_ = 0;
    int32_t bigBossEndTimeLong_ = 0;
    int8_t status_ = 0;
    bool endWar_ = false;
    bool wantsToActivate_ = false;
};
