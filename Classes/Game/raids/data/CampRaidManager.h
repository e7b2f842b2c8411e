// What the two raids between camps, Karos and Galactica, add: bases, duels, rebirth and replays.
#pragma once

#include "Game/battle/data/startBattle.h"
#include "Game/raids/data/RaidManager.h"

class CampRaidManager : public RaidManager {
public:
    void signUp() { ask(description().sign); }
    void moveTo(int8_t pointID) { ask(description().move, RaidValue{pointID}); }
    void attack(int32_t roleID, int32_t serverID, int8_t pointID);
    void requestRanks() { ask(description().getRank); }
    void requestRebirth() { ask(description().reborn); }
    void requestReplay(uint64_t replayID);

    /// The player's camp; 0 while it is unknown.
    virtual int8_t getMyType() = 0;
    /// What a camp must gather to win.
    int32_t getWinGas() const { return winGas_; }
    /// Where a camp's aircraft start and are reborn.
    Point baseOf(int8_t camp) const { return camp == RaidCamp::attackers ? attackersBase_ : defendersBase_; }

    uint64_t getLastReplay() const { return lastReplay_; }
    /// Whom the replays from now on show as fighting.
    void setReplayNames(std::string attacker, std::string defender);

protected:
    CampRaidManager(const RaidDescription& raid, ReplayType replayType);
    ~CampRaidManager() = default;

    virtual void reviveSelf() = 0;

    Point attackersBase_;
    Point defendersBase_;

private:
    void sc_info(const CampRaidInfoReply& reply);
    void sc_reborn(const RaidResult& reply);
    void sc_replay(const CampRaidReplayReply& reply);

    ReplayType replayType_;
    int32_t winGas_ = 0;
    uint64_t lastReplay_ = 0;
    BattleSetup::Names replayNames_;
};
