// The state of the alien-war finals as the server last told it: the phase, the player's group and bet,
// the stakes, and the lists of players and fights that have been asked for, each kept under its key.
//
// A list is shared, never lent: a window or list that holds one keeps it whole while a newer reply
// replaces it here, or the battlefield's new start drops them all.
#pragma once

#include <map>
#include <memory>

#include "Common/Singleton.h"
#include "Common/net/Messaging.h"
#include "Game/pvp/finals/data/AlienFinalsMessages.h"

using FinalsPlayers = std::shared_ptr<const std::vector<Vey_RaceFighter>>;
using FinalsRecords = std::shared_ptr<const std::vector<p_alien_finals_round_record>>;

class Vey_LastAlienWarDataManager : public Singleton<Vey_LastAlienWarDataManager>, private MessageListener {
public:
    static constexpr int noGuess = -1;

    Vey_LastAlienWarDataManager();

    /// 0 to 8; -1 until the server has told.
    int getSelfGroupID() const { return selfGroupID_; }
    /// 0 (no bet) to 3; -1 until the server has told.
    int getSelfGuessRank() const { return selfGuessRank_; }
    int getSelfGuessRoleID() const { return selfGuessRoleID_; }
    FinalsStatus getCurrentStatus() const { return status_; }
    uint8_t getCurrentRound() const { return round_; }
    uint32_t getCurrentRoundEndTime() const { return endTime_; }
    /// When the battlefield's own stage ends, the finals begin by allocating the groups.
    void setCurrentStatus(FinalsStatus status) { status_ = status; }
    /// Of stake levels 1 to 3; all ones until the server has told.
    const std::array<uint32_t, 3>& getStakes() const { return stakes_; }

    /// Null when the list has not come.
    FinalsPlayers playerList(int key) const;
    FinalsRecords recordList(int key) const;

    // Each shows the wait box.
    void cs_alien_finals_records(int type, int group);
    void cs_alien_finals_list(int type, int group);
    void cs_alien_finals_guess(uint32_t roleID, int stakeLevel);
    void cs_alien_finals_fight_replay(uint64_t replayID);
    void cs_alien_finals_info();
    void cs_alien_finals_stake_list();
    void cs_alien_finals_self_info();

    /// Drops every list, for the battlefield's new start.
    void cleandata();

private:
    void sc_alien_finals_records(const AlienFinalsRecordsReply& reply);
    void sc_alien_finals_list(const AlienFinalsListReply& reply);
    void sc_alien_finals_guess(const AlienFinalsGuessResult& reply);
    void sc_alien_finals_info(const AlienFinalsInfoReply& reply);
    void sc_alien_finals_stake_list(const AlienFinalsStakeListReply& reply);
    void sc_alien_finals_self_info(const AlienFinalsSelfInfoReply& reply);

    int selfGroupID_ = -1;
    int selfGuessRank_ = noGuess;
    int selfGuessRoleID_ = -1;
    FinalsStatus status_ = FinalsStatus::notStarted;
    uint8_t round_ = 0;
    uint32_t endTime_ = 0;
    std::array<uint32_t, 3> stakes_{0xffffffff, 0xffffffff, 0xffffffff};
    std::map<int, FinalsPlayers> players_;
    std::map<int, FinalsRecords> records_;
};
