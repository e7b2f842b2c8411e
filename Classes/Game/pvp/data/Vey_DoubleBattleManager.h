// The double battle: the player's place on the ladder of pairs, the tries, the sign-up, the two rank
// lists and the records of past matches.
#pragma once

#include "Common/Singleton.h"
#include "Common/net/Messaging.h"
#include "Game/pvp/data/DoubleBattleMessages.h"
#include "Game/pvp/data/DoubleBattleTables.h"
#include "Game/pvp/data/startTeamBattle.h"
#include "Game/ui/PendingRequest.h"

/// What the scene shows of a match, and of a replay. Trainers who are not known stay blank.
DoubleBattleSetup doubleBattleOf(const DoubleMatchFight& match);
DoubleBattleSetup doubleBattleOf(const DoubleMatchReplayResult& replay,
                                 const Vey_DoubleBattleMacthUnit* record);

class Vey_DoubleBattleManager : public Singleton<Vey_DoubleBattleManager>, private MessageListener {
public:
    Vey_DoubleBattleManager();

    /// The two sheets that hold the tiers' pictures.
    const std::string& getIamge() const { return tables_.image; }
    const std::string& getIamge2() const { return tables_.image2; }
    const DoubleBattleTables& tables() const { return tables_; }
    const Vey_DoubleBattleRankTemplete* getRankTempleteByType(int8_t type) const {
        return tables_.findTier(type);
    }

    const Vey_DoubleBattleRole& getSelfRank() const { return selfRank_; }
    /// The tries that are left, and their most.
    int32_t getCanBattleTime() const { return canBattleTime_; }
    int32_t getMaxTime() const { return maxTime_; }
    int32_t getNextBuyCost() const { return nextBuyCost_; }
    /// When the season ends.
    int32_t getSeasonTime() const { return seasonTime_; }
    bool getIsSign() const { return isSign_; }
    uint32_t getLastSignTime() const { return lastSignTime_; }

    // Replies add to these lists; the windows empty them.

    /// The best comes last.
    std::vector<Vey_DoubleBattleRole>& getFriendRank() { return friendRank_; }
    std::vector<Vey_DoubleBattleRole>& getAllRankInfo() { return allRank_; }
    std::vector<Vey_DoubleBattleMacthUnit>& getRecordList() { return records_; }
    int32_t getStartPos() const { return startPos_; }
    void setStartPos(int32_t position) { startPos_ = position; }
    /// The record last asked for as a replay, or null.
    const Vey_DoubleBattleMacthUnit* getLastReplay() const { return lastReplay_ ? &*lastReplay_ : nullptr; }
    /// The match last played in this login, as a record without an id and with only the names and levels
    /// of the others, or else the newest record of an earlier login once a replay of the last match has
    /// asked for it, or null. It names the players of a replay of the last match when no record is kept.
    const Vey_DoubleBattleMacthUnit* getLastMatch() const { return lastMatch_ ? &*lastMatch_ : nullptr; }
    /// The kept record, or else the last match.
    const Vey_DoubleBattleMacthUnit* getReplayedMatch() const {
        return lastReplay_ ? &*lastReplay_ : getLastMatch();
    }

    void cs_doublematch_sign() { send(DoubleMatchSign{}); }
    void cs_doublematch_cancel() { send(DoubleMatchCancel{}); }
    void cs_doublematch_times_buy();
    void cs_doublematch_roleinfo() { send(DoubleMatchRoleInfo{}); }
    /// Asks for the player's standing, with the wait box, and shows the hub once the answer says that the
    /// battle is open; otherwise says that it is not. The home page and the party window go in so.
    void enterHub();
    void cs_doublematch_rankinfo(DoubleMatchList list, int32_t start);
    void cs_doublematch_record_list();
    /// Without a record, asks for the last one again.
    void cs_doublematch_replay(const Vey_DoubleBattleMacthUnit* record);

private:
    void sc_doublematch_sign(const DoubleMatchSignResult& reply);
    void sc_doublematch_cancel(const DoubleMatchCancelResult& reply);
    void sc_doublematch_fight(const DoubleMatchFight& match);
    void sc_doublematch_times_buy(const DoubleMatchTimesBuyResult& reply);
    void sc_doublematch_roleinfo(const DoubleMatchRoleInfoReply& reply);
    void sc_doublematch_rankinfo(const DoubleMatchRankInfoReply& reply);
    void sc_doublematch_record_list(const DoubleMatchRecordListReply& reply);
    void sc_doublematch_replay(const DoubleMatchReplayResult& reply);

    const DoubleBattleTables tables_ = DoubleBattleTables::load();
    Vey_DoubleBattleRole selfRank_;
    PendingRequest enteringHub_;
    PendingRequest replaying_;
    int32_t canBattleTime_ = 0;
    int32_t maxTime_ = 0;
    int32_t nextBuyCost_ = 0;
    int32_t seasonTime_ = 0;
    bool isSign_ = false;
    uint32_t lastSignTime_ = 0;
    std::vector<Vey_DoubleBattleRole> friendRank_;
    std::vector<Vey_DoubleBattleRole> allRank_;
    int32_t startPos_ = 1;
    std::vector<Vey_DoubleBattleMacthUnit> records_;
    std::optional<Vey_DoubleBattleMacthUnit> lastReplay_;
    /// The record list was asked for to replay its newest record.
    bool replaysNewestRecord_ = false;
    std::optional<Vey_DoubleBattleMacthUnit> lastMatch_;
};
