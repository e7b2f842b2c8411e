// The messages of the treasure hunt.
#pragma once

#include "Game/events/data/TreasureRecords.h"

/// The result of one explore.
struct p_treaHouse_card_oneTime {
    // A list, since one explore can go on to further cells after a lamp burst.
    std::vector<p_treaHouse_card> hits;
    /// The cells that take their places.
    std::vector<p_treaHouse_card> refills;

    void fields(auto& io) { io(hits, refills); }
};

struct TreaHouseOpenedBox {
    uint8_t boxNumber = 0;

    // The unused entry stands for a part of the row that is not kept; without it, whatever follows
    // would be read from the wrong place.
    void fields(auto& io) { io(boxNumber, wire::Unused{1}); }
};

using TreaHouseGetList = AnsweredBy<EmptyMessage<13001>, 13003>;

struct TreaHouseListReply {
    static constexpr MessageId id = 13003;
    enum class State : uint8_t { open = 1, closed, rewardStage };
    // Starts as 0, which is none of the states, until a reply fills it.
    State state{};
    TreasureTerms terms;
    uint8_t boxProgress = 0;
    std::vector<TreaHouseOpenedBox> openedBoxes;
    std::vector<p_treaHouse_card> cards;
    uint8_t multiplier = 0;
    void fields(auto& io) {
        // The terms lie scattered among the other fields, so they are named one by one; the two
        // calls together form one sequence whose order must not change.
        io(state, terms.freeTimes, boxProgress, openedBoxes, terms.endTime, cards);
        io(terms.oneTimeNeedGold, terms.refreshNeedCoin, terms.stopTime, multiplier);
    }
};

using TreaHouseIsOpen = EmptyMessage<13004>;
using TreaHouseIsOpenResult = ResultMessage<13005>;

// Shared by the single and the tenfold explore, whose replies differ in their id and in one unused
// part.
struct TreaHouseExploreResult {
    uint8_t result = 0;
    /// Comes with a refusal too.
    uint32_t mark = 0;
    // Filled only on success; after a refusal it is still 0 and says nothing about the bar.
    uint8_t boxProgress = 0;
    // One entry per explore, each with its own hits and refills.
    std::vector<p_treaHouse_card_oneTime> explores;
};

using TreaHouseExploreOne = EmptyMessage<13006>;

struct TreaHouseExploreOneResult : TreaHouseExploreResult {
    static constexpr MessageId id = 13007;
    void fields(auto& io) {
        io(result, mark);
        // The mark has been handled before this check, so a refusal still delivers it.
        if (result == 1) io(boxProgress, explores);
    }
};

using TreaHouseExploreTen = EmptyMessage<13009>;

struct TreaHouseExploreTenResult : TreaHouseExploreResult {
    static constexpr MessageId id = 13010;
    void fields(auto& io) {
        io(result, mark);
        // Unlike the single explore's reply, this one has an unused part ahead of the box
        // progress, so the two cannot share one fields method.
        if (result == 1) io(wire::Unused{1}, boxProgress, explores);
    }
};

using TreaHouseRefresh = EmptyMessage<13011>;
using TreaHouseRefreshResult = TreasureListResult<13012, p_treaHouse_card>;

/// The box's number.
using TreaHouseOpenBaseBox = ValueMessage<13013, uint8_t>;
using TreaHouseOpenBaseBoxResult = TreasureListResult<13014, TreaHouseOpenedBox>;

using TreaHouseGetRankInfo = EmptyMessage<13016>;
using TreaHouseRankInfoReply = RecordMessage<13017, TreasureRanking>;

using TreaHouseGetRankReward = EmptyMessage<13018>;
using TreaHouseRankRewardResult = RecordMessage<13019, TreasureRankReward>;

using TreaHouseGetBaseBoxes = EmptyMessage<13020>;
using TreaHouseBaseBoxesReply = ValueMessage<13021, std::vector<TreasureBaseBox>>;

/// The reward stage has begun. Only an open window cares.
using TreaHouseChangeState = EmptyMessage<13024>;
