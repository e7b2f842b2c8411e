// The messages of the turn table.
#pragma once

#include "Game/events/data/TreasureRecords.h"

/// A cell of the wheel, which is always a plain prize.
struct LuckyRollCard : p_treaHouse_card {
    void fields(auto& io) { io(pos, kind, wire::as<uint32_t>(count), value); }
};

/// Carried by the list; nothing reads it.
using p_luck_roll_card_inner = std::pair<uint8_t, uint8_t>;

/// The result of one spin.
struct p_lucky_roll_card_oneTime {
    std::vector<LuckyRollCard> hits;
    std::vector<LuckyRollCard> refills;
    /// What the outer ring stops on.
    uint8_t multiplier = 0;

    void fields(auto& io) { io(hits, refills, multiplier); }
};

struct p_baseBoxInfo : TreasureBaseBox {
    bool opened = false;

    void fields(auto& io) { io(boxNumber, opened, threshold, reward); }
};

using LuckyRollGetList = EmptyMessage<14901>;

struct LuckyRollListReply {
    static constexpr MessageId id = 14902;
    std::vector<LuckyRollCard> cards;
    std::vector<p_luck_roll_card_inner> innerPairs;
    uint8_t pointerPos = 0;
    uint8_t ringPos = 0;
    TreasureTerms terms;
    std::vector<p_baseBoxInfo> baseBoxes;
    uint32_t mark = 0;
    void fields(auto& io) {
        io(wire::Unused{1}, cards, innerPairs, pointerPos, ringPos, terms.freeTimes, baseBoxes);
        io(terms.stopTime, terms.endTime, terms.oneTimeNeedGold, terms.refreshNeedCoin, wire::Unused{4},
           mark);
    }
};

/// A refusal carries the mark and a list too.
struct LuckyRollSpins {
    uint8_t result = 0;
    uint32_t mark = 0;
    std::vector<p_lucky_roll_card_oneTime> spins;
    void fields(auto& io) { io(result, mark, spins); }
};

using LuckyRollExploreOne = EmptyMessage<14907>;
using LuckyRollExploreOneResult = RecordMessage<14908, LuckyRollSpins>;

using LuckyRollExploreTen = EmptyMessage<14925>;
using LuckyRollExploreTenResult = RecordMessage<14926, LuckyRollSpins>;

using LuckyRollRefresh = EmptyMessage<14911>;
using LuckyRollRefreshResult = TreasureListResult<14912, LuckyRollCard>;

/// The box's number.
using LuckyRollOpenBaseBox = ValueMessage<14913, uint8_t>;
using LuckyRollOpenBaseBoxResult = TreasureListResult<14914, p_baseBoxInfo>;

using LuckyRollGetRankInfo = EmptyMessage<14916>;
using LuckyRollRankInfoReply = RecordMessage<14917, TreasureRanking>;

using LuckyRollGetRankReward = EmptyMessage<14918>;
using LuckyRollRankRewardResult = RecordMessage<14919, TreasureRankReward>;

/// The reward stage has begun. Only an open window cares.
using LuckyRollChangeState = EmptyMessage<14924>;
