// The Twins raid: its bosses, homes and aircraft, its reward boxes and its damage ranking. Aircraft and
// bosses take their templates from Vey_DragonManager.
#pragma once

#include "Common/Lookup.h"
#include "Common/Singleton.h"
#include "Game/raids/data/BossRaidManager.h"
#include "Game/raids/data/TwinsMessages.h"

class Vey_TwinsManager final : public Singleton<Vey_TwinsManager>, public BossRaidManager {
public:
    Vey_TwinsManager();

    void cs_twins_info() { requestInfo(); }
    void cs_twins_sign(uint8_t difficulty) { signUp(difficulty); }
    void cs_twins_buy() { goBuy(); }
    void cs_twins_unrequest() { leaveQueue(); }
    void cs_twins_war_base_info() { requestWarBaseInfo(); }
    void cs_twins_self() { requestSelf(); }
    void cs_twins_mov(int8_t mineID) { ask(twinsRaid.move, RaidValue{mineID}); }
    void cs_twins_mov_stop() { stopMoving(); }
    void cs_twins_attack(int8_t mineID) { ask(twinsRaid.attack, RaidValue{mineID}); }
    void cs_twins_role_dtl(int32_t roleID, int32_t serverID) { requestRoleDetail(roleID, serverID); }
    void cs_twins_talk(std::string text) { talk(std::move(text)); }
    void cs_twins_get_talk() { requestTalk(); }
    void cs_twins_get_rank() { ask(twinsRaid.getRank); }
    void cs_twins_open_reward_box(uint8_t boxID) { openRewardBox(boxID); }

    // The war

    const std::map<int8_t, Vey_Twins_Mine>& bosses() const { return bosses_; }
    Vey_Twins_Mine* getMineBy(int8_t mineID) { return valueAt(bosses_, mineID); }
    const Vey_Twins_Home* getHomeBy(int8_t homeID) const { return valueAt(homes_, homeID); }
    const std::map<RaidPlayerKey, Vey_Twins_Player>& players() const { return players_; }
    Vey_Twins_Player* getPlayerBy(int32_t roleID, int32_t serverID);
    Vey_Twins_Player* getMyPlayer() { return valueAt(players_, selfKey_); }
    Vey_Twins_Player* getLastLookPlayer() { return valueAt(players_, getLastLookKey()); }
    int8_t getState() const { return state_; }
    Point getRebornPoint() const { return rebornPoint_; }
    int16_t getMySpecialID() const { return specialID_; }
    /// When both big bosses became invincible; 0 while they are not.
    uint32_t getTimeStampWudi() const { return invincibleSince_; }

    /// The last update as it came, strangers included.
    const TwinsUpdate& lastUpdate() const { return lastUpdate_; }

    /// The state in which the map last drew a boss, so that a map built anew plays no change twice.
    TwinsBossState shownState(int8_t mineID) const;
    void setShownState(int8_t mineID, TwinsBossState state) { shownStates_[mineID] = state; }
    /// Also forgets the invincibility.
    void forgetShownStates();

    bool getFromLayerhome() const { return fromLayerhome_; }
    void setFromLayerhome(bool fromHome) { fromLayerhome_ = fromHome; }

    // Rewards

    std::span<Vey_Twins_Box_info> getRewardArray() { return boxes_; }
    bool isShowReward() const override;
    int8_t getBoxRank() const { return boxRank_; }
    const std::vector<Vey_Twins_Rank_Del>& ranks() const { return ranks_; }
    /// Which of the two big bosses the sign-up window shows: 1 or 2.
    int8_t getDisplay() const { return display_; }

private:
    void afterSign(const RaidSignResult& reply) override;

    void sc_twins_info(const TwinsInfoReply& reply);
    void sc_twins_war_base_info(const Partial<TwinsWarBaseInfoReply>& arrived);
    void sc_twins_self(const TwinsSelfReply& reply);
    void sc_twins_update(const TwinsUpdate& push);
    void sc_twins_war_end(const TwinsWarEnd& push);
    bool bigBossesInvincible() const;

    std::map<int8_t, Vey_Twins_Mine> bosses_;
    std::map<int8_t, Vey_Twins_Home> homes_;
    std::map<RaidPlayerKey, Vey_Twins_Player> players_;
    RaidPlayerKey selfKey_ = loginKey();
    int16_t specialID_ = 0;
    int8_t state_ = 0;
    Point rebornPoint_;
    TwinsUpdate lastUpdate_;
    std::map<int8_t, TwinsBossState> shownStates_;
    uint32_t invincibleSince_ = 0;
    bool fromLayerhome_ = false;
    std::vector<Vey_Twins_Box_info> boxes_;
    std::vector<Vey_Twins_Rank_Del> ranks_;
    int8_t boxRank_ = 0;
    int8_t display_ = 0;
};
