// The arena: the player's rank, the opponents on offer, and the ranked and free fights against them.
#pragma once

#include "Common/Singleton.h"
#include "Common/net/Messaging.h"
#include "Game/battle/data/startBattle.h"
#include "Game/pvp/data/ArenaMessages.h"
#include "Game/ui/PendingRequest.h"
#include "Game/ui/Zan_Message.h"

class Zan_DataPVPManager : public Singleton<Zan_DataPVPManager>, private MessageListener {
public:
    Zan_DataPVPManager();

    /// Whether the holder of one rank may challenge that of another.
    static bool canFight(uint16_t ownRank, uint16_t targetRank);

    /// 0 before the first list.
    uint16_t getRoleRank() const { return roleRank_; }
    /// In the server's order; the player's own row may follow.
    const std::vector<Zan_DataPVPRank>& getRankList() const { return rankList_; }
    uint32_t getFreeFightNeedLv() const { return freeFightNeedLv_; }
    /// Whom the result window names. Whoever asks for a ranked fight sets it.
    void setTarget(const Zan_DataPVPRank& target);
    /// A place told by other means, such as the newest battle report, kept until the ladder tells it.
    void knowRoleRank(uint16_t rank) {
        if (roleRank_ == 0) roleRank_ = rank;
    }

    void cs_pvp_get_list() { send(PvpGetList{}); }
    /// The fight starts only while the player waits for it: for as long as its wait box stands, and, with a
    /// window, while that is on the screen.
    void cs_pvp_fight(uint32_t roleID, uint16_t rank, float waitSeconds = Zan_Message::usualWaitSeconds,
                      Node* window = nullptr);
    /// An empty name keeps that of the last free fight. The fight starts only while the player waits for it.
    void cs_pvp_free_fight(int32_t roleID, std::string name);
    void cs_pvp_get_free_fight_level() { send(PvpGetFreeFightLevel{}); }

private:
    void sc_pvp_get_list(const Partial<PvpGetListReply>& reply);
    void sc_pvp_fight(const PvpFightResult& reply);
    void sc_pvp_free_fight(const PvpFreeFightResult& reply);
    void sc_pvp_get_free_fight_level(const PvpGetFreeFightLevelReply& reply) {
        freeFightNeedLv_ = reply.level;
    }

    void playRankedFight(const PvpFightResult& reply);

    /// A ranked fight starts only while the player waits for it.
    PendingRequest fighting_;
    PendingRequest freeFighting_;
    /// The free fights asked for whose reply has not come.
    int freeFightsAsked_ = 0;
    uint16_t roleRank_ = 0;
    std::vector<Zan_DataPVPRank> rankList_;
    p_result_ranking::Opponent target_;
    uint32_t freeFightNeedLv_ = 0;
    uint32_t freeOpponentID_ = 0;
    std::string freeOpponentName_;
};
