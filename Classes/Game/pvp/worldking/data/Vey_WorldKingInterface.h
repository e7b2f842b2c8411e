// The entrance of the world king's battlefield, and the keeper of its state: the player's standing and
// opponents, the sign-up conditions, a group's top five, the guess and the two record lists. It decodes
// these replies before any window hears them, and opens the sign-up or the main window on entry.
#pragma once

#include "Game/player/CCFunctionInterface.h"
#include "Game/pvp/worldking/data/WorldKingMessages.h"
#include "Game/ui/PendingRequest.h"
#include "Game/ui/Zan_Message.h"

/// What the next info reply does.
enum class WorldKingDirection : uint8_t { refresh = 0, open = 2 };

class Vey_WorldKingInterface : public NSGameFunction::CCFunctionInterface {
public:
    Vey_WorldKingInterface();
    ~Vey_WorldKingInterface() override;

    Ref<Zan_LayerWindow> createEntryDialog() override;
    Ref<Zan_LayerWindow> createFunctionDialog() override;
    Ref<Zan_LayerWindow> createJoinDialog();
    Ref<Zan_LayerWindow> createGuessDialog();
    void onEntryClicked(Node* sender) override;
    void onLoadingScene() override;
    /// The role record brings the fights left and when the next comes back.
    void setTimesFromRole(uint8_t leftTimes, uint32_t restoreTimes);

    Vey_WorldKingInfo& getInfo() { return info_; }
    Vey_WorldKingSignInfo& getSignInfo() { return signInfo_; }
    const WorldKingFighters& getTopFive() const { return topFive_; }
    Vey_WorldKingGuessInfo& getGuessInfo() { return guessInfo_; }
    /// The six amounts that the guess offers, three for each side.
    const std::array<uint32_t, 6>& getStakes() const { return stakes_; }
    const std::vector<Vey_WorldKingRecordData>& getSelfRecords() const { return selfRecord_; }
    const std::vector<Vey_WorldKingRecord2Data>& getRecords() const { return record_; }

    WorldKingDirection getDirection() const { return direction_; }
    void setDirection(WorldKingDirection direction) { direction_ = direction; }
    /// The record being replayed, which the battle scene asks for again.
    uint64_t getNowReplayID() const { return nowReplayID_; }
    void setNowReplayID(uint64_t id) { nowReplayID_ = id; }
    /// 0: not ranked.
    int getSelfKillNumRank() const { return selfKillNumRank_; }
    int getContinuousRank() const { return continuousRank_; }
    bool getSelfIsSign() const { return selfIsSign_ != 0; }
    /// A fighter list of a reply, with the player's own entry found by his role on this server.
    void takeFighters(WorldKingFighters fighters);
    /// Whether the battlefield's stage is not closed.
    bool isOpen() const { return info_.isOpen != WorldKingStage::closed; }

    // Requests. The callers show the wait box.
    void cs_alien_info(WorldKingDirection direction);
    void cs_alien_first_five(int group) { send(WorldKingFirstFive{static_cast<uint16_t>(group)}); }
    void cs_alien_kill_num_rank(int start, int count) { send(pageOf<WorldKingKillRank>(start, count)); }
    void cs_alien_kill_continuous_rank(int start, int count) {
        send(pageOf<WorldKingStreakRank>(start, count));
    }
    void cs_alien_guess_info() { send(WorldKingGuessInfo{}); }
    void cs_alien_guess(uint32_t coins, uint8_t side) { send(WorldKingGuess{coins, side}); }
    void cs_alien_reset() { send(WorldKingReset{}); }
    void cs_alien_fight(uint32_t roleID, uint16_t rank) { send(WorldKingFight{roleID, rank}); }
    void cs_alien_sign() { send(WorldKingSign{}); }
    void cs_alien_self_record(int start, int count) {
        send(pageOf<WorldKingSelfRecordRequest>(start, count));
    }
    void cs_alien_record(int start, int count) { send(pageOf<WorldKingRecordRequest>(start, count)); }
    void cs_alien_self_fight_replay(uint64_t replayID) { send(WorldKingSelfReplay{replayID}); }
    void cs_alien_fight_replay(uint64_t replayID) { send(WorldKingReplay{replayID}); }
    void cs_alien_leave() { send(WorldKingLeave{}); }
    /// The comparison opens only while the player waits for it.
    void cs_alien_view_other(uint32_t roleID) {
        viewing_.hold(Zan_Message::usualWaitSeconds);
        send(WorldKingViewOther{roleID});
    }
    void cs_alien_view_other_dtl(uint32_t roleID) { send(WorldKingViewOtherDetail{roleID}); }
    void cs_alien_buy_times(uint8_t count) { send(WorldKingBuyTimes{count}); }
    void cs_alien_active() { send(WorldKingActive{}); }
    void cs_alien_self_rank() { send(WorldKingSelfRankRequest{}); }
    /// The finals' bet, which their manager sends with its wait box.
    void cs_alien_finals_guess(uint32_t roleID, int stakeLevel);

private:
    template <class Request>
    static Request pageOf(int start, int count) {
        // The start travels in 8 bits.
        return {static_cast<uint8_t>(start), static_cast<uint8_t>(count)};
    }

    void goMainLayer();
    void goSignLayer();

    void sc_alien_info(const Partial<WorldKingInfoReply>& reply);
    void sc_alien_sign_info(const Vey_WorldKingSignInfo& reply);
    void sc_alien_stage(const WorldKingStageReply& reply);
    void sc_alien_view_other(const WorldKingViewOtherReply& reply);

    Vey_WorldKingInfo info_;
    Vey_WorldKingSignInfo signInfo_;
    WorldKingFighters topFive_;
    Vey_WorldKingGuessInfo guessInfo_;
    std::array<uint32_t, 6> stakes_{};
    std::vector<Vey_WorldKingRecordData> selfRecord_;
    std::vector<Vey_WorldKingRecord2Data> record_;
    PendingRequest viewing_;
    WorldKingDirection direction_ = WorldKingDirection::open;
    uint64_t nowReplayID_ = 0;
    int selfKillNumRank_ = 0;
    int continuousRank_ = 0;
    int8_t selfIsSign_ = 0;
};
