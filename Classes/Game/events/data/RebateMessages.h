// The records and messages of gift money, the event that pays back a share of what was spent.
#pragma once

#include <optional>

#include "Common/net/Wire.h"
#include "Game/player/data/RewardTempleteValue.h"

/// One line of a rebate item.
struct Zan_DataRebateInfo {
    enum class Type : uint8_t { coins = 1, diamonds, reputation };

    Type type{};
    /// In per cent; a line with 0 is not shown.
    uint8_t ratio = 0;
    uint32_t amount = 0;

    void fields(auto& io) { io(type, ratio, amount); }

    /// In 64 bits: a share of a large amount would wrap in 32.
    uint64_t getRebate() const { return uint64_t{amount} * ratio / 100; }
    /// "金币*120"; none for a type that the event does not know.
    std::optional<std::string> getText() const;
    /// The currency item whose icon the line shows.
    uint16_t getIconTemplate() const;
};

struct Zan_DataRebateItem {
    enum class Status : uint8_t { notStarted, running, waiting, collectable, collected, notMet };

    uint8_t rebateID = 0;
    std::string name;
    Status status{};
    uint32_t startTime = 0;
    uint32_t closeTime = 0;
    uint32_t rewardTime = 0;
    std::vector<Zan_DataRebateInfo> lines;

    void fields(auto& io) { io(rebateID, name, status, startTime, closeTime, rewardTime, lines); }

    const Zan_DataRebateInfo* getRebateInfoByIndex(int index) const;
};

/// "可领取"; "未知状态" for a state that the event does not know.
std::string_view rebateStatusText(Zan_DataRebateItem::Status status);

struct Zan_DataRebateReward {
    uint32_t coin = 0;
    uint32_t gold = 0;
    uint32_t reputation = 0;

    void fields(auto& io) { io(coin, gold, reputation); }

    /// The given entries, followed by one for each amount that is not 0.
    RewardValues getRewardTemplateValueArray(RewardValues values = {}) const;
    /// In a pop-up over the main scene's feature window.
    void showReward() const;
};

using ActivityRebateInfo = EmptyMessage<11951>;

/// The server's word that what the player spent has moved the rebates; it carries nothing.
using ActivityRebateChanged = EmptyMessage<11958>;

/// May also come unasked.
struct ActivityRebateInfoReply {
    static constexpr MessageId id = 11952;
    /// 1 while the event is open.
    uint8_t status = 0;
    std::string name;
    std::string description;
    std::string icon;
    uint32_t startTime = 0;
    uint32_t closeTime = 0;
    std::vector<Zan_DataRebateItem> items;
    void fields(auto& io) { io(status, name, description, icon, startTime, closeTime, items); }
};

/// The item's id.
using ActivityRebateGetReward = ValueMessage<11955, uint8_t>;

struct ActivityRebateRewardResult {
    static constexpr MessageId id = 11956;
    uint8_t result = 0;
    std::vector<Zan_DataRebateReward> rewards;
    void fields(auto& io) {
        io(result);
        if (result == 1) io(rewards);
    }
};
