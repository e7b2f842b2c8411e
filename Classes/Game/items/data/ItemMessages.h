// The messages of the bag: its contents, using, selling, composing, exchanging and wearing.
#pragma once

#include "Common/text/ResultText.h"
#include "Game/items/data/ItemData.h"
#include "Game/player/data/RewardTempleteValue.h"

/// The result of every item request that went well, but for the automatic equipping.
inline constexpr uint8_t itemResultOk = 1;

// The contents.

using ItemBagRequest = AnsweredBy<EmptyMessage<10601>, 10602, 10628>;

struct ItemBagPage {
    static constexpr MessageId id = 10628;
    /// A page may also come under this id.
    static constexpr MessageId otherId = 10602;
    uint8_t totalPages = 0;
    /// From 1.
    uint8_t page = 0;
    std::vector<BagItemRecord> items;
    void fields(auto& io) { io(totalPages, page, items); }
};

using ItemEquip = EmptyMessage<10604>;

struct ItemEquipReply {
    static constexpr MessageId id = 10605;
    std::vector<WornItemRecord> items;
    void fields(auto& io) { io(items); }
};

struct ItemNew {
    static constexpr MessageId id = 10613;
    std::vector<BagItemRecord> items;
    void fields(auto& io) { io(items); }
};

struct ItemUpdate {
    static constexpr MessageId id = 10614;
    /// Uid and count.
    std::vector<std::pair<uint64_t, uint16_t>> counts;
    void fields(auto& io) { io(counts); }
};

struct ItemDeleteNotify {
    static constexpr MessageId id = 10619;
    std::vector<uint64_t> itemUids;
    void fields(auto& io) { io(itemUids); }
};

// Selling. The failures' texts are in "item_sell_result.xml".

struct ItemSell {
    static constexpr MessageId id = 10607;
    std::vector<uint64_t> itemUids;
    void fields(auto& io) { io(itemUids); }
};

struct ItemSaleReward : RewardTempleteValue {
    void fields(auto& io) { io(type, valueID, number); }
};

struct ItemSaleProceeds {
    std::vector<ItemSaleReward> rewards;
    uint32_t coins = 0;
    void fields(auto& io) { io(rewards, coins); }
};

struct ItemSellResult {
    static constexpr MessageId id = 10608;
    uint8_t result = 0;
    std::optional<ItemSaleProceeds> proceeds;
    void fields(auto& io) {
        io(result);
        if (result == itemResultOk) io(proceeds);
    }
};

// Wearing.

struct ItemDownEquip {
    static constexpr MessageId id = 10609;
    /// The item's; the rune picker gives its owner's.
    uint64_t uid = 0;
    uint8_t position = 0;
    void fields(auto& io) { io(uid, position); }
};

struct ItemDownEquipResult {
    static constexpr MessageId id = 10610;
    static constexpr uint8_t noSuchItem = 2;
    uint8_t result = 0;
    uint64_t itemUid = 0;
    uint8_t position = 0;
    void fields(auto& io) {
        io(result);
        if (result == itemResultOk) io(itemUid, position);
    }
};

struct ItemUpEquip {
    static constexpr MessageId id = 10611;
    uint64_t ownerUid = 0;
    uint8_t position = 0;
    uint64_t itemUid = 0;
    /// 0 from the bag.
    uint64_t currentOwnerUid = 0;
    void fields(auto& io) { io(ownerUid, position, itemUid, currentOwnerUid); }
};

struct ItemUpEquipResult {
    static constexpr MessageId id = 10612;
    uint8_t result = 0;
    uint64_t ownerUid = 0;
    uint8_t position = 0;
    uint64_t itemUid = 0;
    void fields(auto& io) {
        io(result);
        if (result == itemResultOk) io(ownerUid, position, itemUid);
    }
};

/// On the trainer, `runes` means the badges.
enum class AutoEquipMode : uint8_t { equipment = 1, runes = 2 };

struct ItemAutoUpEquip {
    static constexpr MessageId id = 10640;
    uint64_t ownerUid = 0;
    AutoEquipMode mode = AutoEquipMode::equipment;
    void fields(auto& io) { io(ownerUid, mode); }
};

/// For the equipment page alone. Here 0 is success.
using ItemAutoUpEquipResult = ResultMessage<10641>;

// Using. What an item gives arrives by pushes.

struct ItemUse {
    static constexpr MessageId id = 10617;
    uint64_t itemUid = 0;
    uint8_t count = 0;
    void fields(auto& io) { io(itemUid, count); }
};

struct ItemUseResult {
    static constexpr MessageId id = 10618;
    uint8_t result = 0;
    uint64_t itemUid = 0;
    uint8_t count = 0;
    void fields(auto& io) {
        io(result);
        if (result == itemResultOk) io(itemUid, count);
    }
};

/// The other codes' texts are in "useitem_result.xml".
inline constexpr ResultText itemUseFailures[] = {
    {2, "使用失败-数量不足"},
    {3, "使用失败-原因未知"},
    {4, "今日使用次数已达上限，请明日再使用"},
    {5, "您的次数已满，使用失败"},
};

using ItemUseInfo = EmptyMessage<10637>;

struct ItemUseInfoReply {
    static constexpr MessageId id = 10638;
    /// Template id and the uses left today.
    std::vector<std::pair<uint16_t, uint8_t>> usesLeft;
    void fields(auto& io) { io(usesLeft); }
};

// Composing pieces, and exchanging equipment.

struct ItemCompound {
    static constexpr MessageId id = 10631;
    uint16_t pieceTid = 0;
    void fields(auto& io) { io(pieceTid); }
};

struct ItemCompoundResult {
    static constexpr MessageId id = 10632;
    uint8_t result = 0;
    uint16_t pieceTid = 0;
    void fields(auto& io) {
        io(result);
        if (result == itemResultOk) io(pieceTid);
    }
};

struct ItemXGet {
    static constexpr MessageId id = 10658;
    uint16_t targetTid = 0;
    std::vector<uint64_t> itemUids;
    void fields(auto& io) { io(targetTid, itemUids); }
};

using ItemXGetResult = ResultMessage<10659>;

inline constexpr ResultText itemXGetFailures[] = {
    {2, "兑换的物品不存在"}, {3, "消耗品不存在"},   {4, "消耗品不足"},
    {5, "消耗品类型不对"},   {6, "消耗品升过品阶"},
};
