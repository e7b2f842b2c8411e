// The messages of the down-rank, which takes a monster or a piece of equipment back by one rank. The
// equipment's are the item store's, which sets the rank that its reply names.
#pragma once

#include "Common/net/Wire.h"
#include "Common/text/ResultText.h"
#include "Game/items/data/ItemGrowthMessages.h"
#include "Game/player/data/Vey_RewardView.h"

struct GerDownRank {
    static constexpr MessageId id = 10475;
    uint64_t uid = 0;
    void fields(auto& io) { io(uid); }
};

/// The lower rank comes in an update ahead of it.
struct GerDownRankResult {
    static constexpr MessageId id = 10476;
    static constexpr uint8_t done = 0;
    uint8_t result = done;
    Vey_RewardView refund;
    uint64_t uid = 0;
    void fields(auto& io) {
        io(result);
        if (result == done) io(refund, uid);
    }
};

inline constexpr ResultText gerDownRankFailures[] = {
    {1, "卡牌不存在"}, {2, "经验卡牌不能退化"},     {3, "品阶为0，无法退化"},
    {4, "钻石不足"},   {5, "魔镜中的精灵不能退化"},
};
