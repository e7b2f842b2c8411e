// The records and messages of the fire cracker, which the temple prayers show in their own way.
#pragma once

#include "Common/net/Wire.h"
#include "Game/player/data/Zan_RewardData.h"

/// From the server-wide number of set-offs at which it starts, a set-off costs less.
struct p_discount {
    uint32_t setoffNumber = 0;
    /// In tenths of the price: 8 reads "8折".
    uint8_t discount = 0;

    void fields(auto& io) { io(setoffNumber, discount); }
};

struct p_firecracker_rank {
    uint8_t rank = 0;
    std::string name;
    /// That player's set-offs.
    uint32_t mark = 0;
    /// None unless the count before it says that it comes.
    std::optional<Zan_RewardData> reward;
    uint16_t reserved = 0;

    void fields(auto& io) {
        uint16_t rewards = reward ? 1 : 0;
        io(rank, name, mark, rewards);
        if (rewards == 0) {
            reward.reset();
        } else {
            if (!reward) reward.emplace();
            io(*reward);
        }
        io(reserved);
    }
};

using FireCrackerOpen = EmptyMessage<13101>;

struct FireCrackerOpenReply {
    static constexpr MessageId id = 13102;
    /// 0 says nothing more, and keeps what an earlier reply said.
    uint8_t isOpen = 0;
    std::string name;
    std::string description;
    std::string icon;
    uint32_t startTime = 0;
    /// The set-offs end and the rank rewards can be claimed.
    uint32_t rewardTime = 0;
    uint32_t closeTime = 0;
    uint32_t serverSetoffNumber = 0;
    uint8_t markedPrice = 0;
    uint8_t currentTradedPrice = 0;
    uint32_t setOffNumber = 0;
    uint8_t rank = 0;
    bool couldGetReward = false;
    uint32_t returnGold = 0;
    std::vector<p_discount> discounts;
    uint16_t limitLevel = 0xFFFF;
    uint16_t limitVip = 0xFFFF;
    void fields(auto& io) {
        io(isOpen);
        if (isOpen == 0) return;
        io(name, description, icon, startTime, rewardTime, closeTime, serverSetoffNumber, markedPrice);
        io(currentTradedPrice, setOffNumber, rank, couldGetReward, returnGold, discounts, limitLevel,
           limitVip);
    }
};

/// The server's count has changed.
struct FireCrackerPrice {
    static constexpr MessageId id = 13104;
    uint32_t serverSetoffNumber = 0;
    uint8_t currentTradedPrice = 0;
    uint32_t returnGold = 0;
    void fields(auto& io) { io(serverSetoffNumber, currentTradedPrice, returnGold); }
};

/// Has no reply.
using FireCrackerClose = EmptyMessage<13105>;

enum class SetOffKind : uint8_t { once = 1, tenTimes = 2 };
using FireCrackerSetOff = ValueMessage<13106, SetOffKind>;

struct FireCrackerSetOffResult {
    static constexpr MessageId id = 13107;
    uint8_t result = 0;
    uint32_t setOffNumber = 0;
    uint32_t returnGold = 0;
    bool couldGetReward = false;
    /// One for each set-off.
    std::vector<Zan_RewardData> rewards;
    void fields(auto& io) {
        io(result);
        if (result == 1) io(setOffNumber, returnGold, couldGetReward, rewards);
    }
};

using FireCrackerRank = EmptyMessage<13108>;
using FireCrackerRankReply = ValueMessage<13109, std::vector<p_firecracker_rank>>;

using FireCrackerGetReward = EmptyMessage<13111>;

struct FireCrackerGetRewardResult {
    static constexpr MessageId id = 13112;
    uint8_t result = 0;
    std::vector<Zan_RewardData> rewards;
    void fields(auto& io) {
        io(result);
        if (result == 1) io(rewards);
    }
};

using FireCrackerRewardList = EmptyMessage<13113>;
/// What the event gives, to look at.
using FireCrackerRewardListReply = RecordMessage<13114, Zan_RewardData>;
