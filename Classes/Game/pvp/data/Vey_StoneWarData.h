// The stone war: the player's chips, attacks and protection, and the last list of targets to plunder.
#pragma once

#include "Common/Singleton.h"
#include "Common/net/Messaging.h"
#include "Game/pvp/data/StoneWarMessages.h"

class Vey_StoneWarData : public Singleton<Vey_StoneWarData>, private MessageListener {
public:
    Vey_StoneWarData();

    bool getIsopen() const { return info_.isOpen; }
    uint16_t getRestAttackTimes() const { return info_.restAttackTimes; }
    uint16_t getMaxAttackTimes() const { return info_.maxAttackTimes; }
    /// When the attacks are next refilled.
    uint32_t getNextRestTime() const { return info_.nextRestTime; }
    uint16_t getRestProtectTimes() const { return info_.restProtectTimes; }
    /// 0 when the player is not protected.
    uint32_t getProtectEndTime() const { return info_.protectEndTime; }
    /// 0 or less: never.
    int16_t getTenFightUnlockLv() const { return info_.tenFightUnlockLv; }
    const std::vector<FightTarget>& getArrayFight() const { return targets_; }

    const std::vector<StoneChips>& getArrayStone() const { return info_.stones; }
    size_t queryStoneNum() const { return info_.stones.size(); }
    const StoneChips* queryChipsByID(uint32_t stoneID) const;
    /// A stone without chips leaves the list. False, and no change, for one that is not in it.
    bool replaceObjectByID(uint32_t stoneID, const StoneChips& chips);

    // The callers show the wait box.
    void cs_stone_info() { send(StoneInfo{}); }
    void cs_plunder_compose(uint32_t stoneID) { send(PlunderCompose{stoneID}); }
    void cs_plunder_get_target(uint32_t stoneID, uint32_t position) {
        send(PlunderGetTarget{stoneID, position});
    }
    void cs_use_protect() { send(PlunderUseProtect{}); }
    void cs_buy_attacktime() { send(PlunderBuyAttackTime{}); }

private:
    void sc_stone_info(const StoneInfoReply& reply) { info_ = reply; }
    void sc_plunder_compose(const PlunderComposeResult& reply);
    void sc_plunder_get_target(const PlunderGetTargetResult& reply) { targets_ = reply.targets; }
    void sc_use_protect(const PlunderUseProtectResult& reply);
    void sc_buy_attacktime(const PlunderBuyAttackTimeResult& reply);
    void sc_attacktime_update(const PlunderAttackTimesUpdate& push);

    StoneInfoReply info_;
    std::vector<FightTarget> targets_;
};
