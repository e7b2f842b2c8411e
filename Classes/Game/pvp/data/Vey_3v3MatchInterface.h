// The entrance of the 3v3 match, and the keeper of its state: the player's standing, both teams, the
// ranking and the records. Outside a fight, a list that arrives empty leaves the old one in place.
#pragma once

#include <deque>

#include "Game/player/CCFunctionInterface.h"
#include "Game/pvp/data/TeamPkMessages.h"
#include "Game/pvp/data/Vey_3v3MatchConfig.h"
#include "Game/ui/PendingRequest.h"

class Vey_3v3MatchInterface : public NSGameFunction::CCFunctionInterface {
public:
    Vey_3v3MatchInterface();

    Ref<Zan_LayerWindow> createEntryDialog() override;
    Ref<Zan_LayerWindow> createFunctionDialog() override;
    void onEntryClicked(Node* sender) override;
    void onLoadingScene() override { cs_team_new_status(); }

    bool isOpen() const { return open_; }
    uint16_t getNotOpenValue() const { return notOpenValue_; }
    const Vey_3v3MatchData& getMatchData() const { return data_; }
    /// In fighting order.
    const std::vector<Vey_3v3MatchMember>& getSelfTeam() const { return selfTeam_; }
    /// While the match is closed, the featured players.
    const std::vector<Vey_3v3MatchMember>& getOtherTeam() const { return otherTeam_; }
    /// The best first.
    const std::vector<Vey_3v3RankMember>& getRankList() const { return rankList_; }
    const std::vector<Vey_3v3Record>& getSelfRecords() const { return selfRecords_; }
    const std::vector<Vey_1v3Record>& get1v3Records() const { return highlights_; }
    const Vey_3v3MatchConfig& getConfig() const { return config_; }

    /// For a move that the server has accepted. Positions count from 1.
    void swapSelfTeam(int from, int to);

    void cs_team_pk_info();
    void cs_team_refresh(TeamPkSide side);
    void cs_team_fight();
    void cs_team_rank();
    void cs_team_record();
    void cs_team_self_record();
    /// The reply swaps the two in the own team, however late it comes.
    void cs_team_move(uint8_t from, uint8_t to);
    void cs_team_fight_replay(std::vector<uint64_t> replayIDs);
    void cs_team_self_fight_replay(std::vector<uint64_t> replayIDs);
    void cs_team_new_status() { send(TeamPkNewStatus{}); }

private:
    void sc_team_pk_open(const TeamPkOpen& reply);
    void sc_team_pk_close(const TeamPkClose& reply);
    void sc_team_pk_not_open(const TeamPkNotOpen& reply);
    void sc_team_refresh(const TeamPkRefreshResult& reply);
    void sc_team_move(const TeamPkMoveResult& reply);
    void sc_team_fight_result(const TeamPkFightResult& reply);
    void sc_team_fight_error(const TeamPkFightError& reply);
    void sc_team_rank(const TeamPkRankReply& reply);
    void sc_team_record(const TeamPkRecordReply& reply);
    void sc_team_self_record(const TeamPkSelfRecordReply& reply);
    void sc_team_fight_replay(const TeamPkFightReplayResult& reply);
    void sc_team_new_status(const TeamPkNewStatusReply& reply) { open_ = reply.isOpen; }

    const Vey_3v3MatchConfig config_ = Vey_3v3MatchConfig::load();
    Vey_3v3MatchData data_;
    std::vector<Vey_3v3MatchMember> selfTeam_;
    std::vector<Vey_3v3MatchMember> otherTeam_;
    /// A fight or a replay under way.
    PendingRequest fighting_;
    /// The moves under way, oldest first.
    std::deque<TeamPkMove> moves_;
    std::vector<Vey_3v3RankMember> rankList_;
    std::vector<Vey_3v3Record> selfRecords_;
    std::vector<Vey_1v3Record> highlights_;
    bool open_ = false;
    uint16_t notOpenValue_ = 1;
};
